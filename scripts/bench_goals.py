#!/usr/bin/env python3
"""The engine's and the game's performance goals, each measured as a ratio in one run.

The machine these run on is shared and its speed swings with the load, so no goal is a time: each
one is a ratio taken side by side in one run, either
  * of this build against a reference build of an older commit, both running the same benchmark
    source (bench/bench_restaurant.cpp uses only what both offer), alternating A B A B ..., or
  * of two benchmarks of this build run in the same process, repeated the same number of times.
Every row prints the minimum, median and maximum of each side and the ratio of the medians, and
says whether the goal holds. The exit status is 1 when a goal is missed.

    scripts/bench_goals.py                 every row (what `make bench` runs)
    scripts/bench_goals.py --only resume   one row; --list names them
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
# The commit the "vs reference" goals are measured against: main before the engine's hot paths,
# the saves and the profile were reworked.
REFERENCE = "143a544"
# The benchmark source both builds compile, and what it includes from bench/.
SHARED_BENCH_FILES = ["bench/bench_restaurant.cpp", "bench/BenchFolder.h"]


@dataclass
class Row:
    name: str
    figure: str
    binary: str
    numerator: str  # the benchmark measured (run on this build)
    metric: str  # "real_time", "cpu_time" or a counter name
    goal: str  # "<=" or ">="
    limit: float
    denominator: str = ""  # the benchmark of this build it is divided by; empty: the reference
    env: dict = field(default_factory=dict)
    extra_args: list = field(default_factory=list)

    @property
    def against_reference(self):
        return not self.denominator


def rows(disk_dir):
    shm = {"RESTAURANT_BENCH_DIR": "/dev/shm"}
    disk = {"RESTAURANT_BENCH_DIR": str(disk_dir)}
    out = [
        Row("disk", "headless Level_1 fully busy, data folder on disk: speed vs reference",
            "bench_restaurant", "BM_BusyLevel1", "sim_x_realtime",
            ">=", 1.8, env=disk),
        Row("logic", "logic CPU per busy Level_1 frame on tmpfs vs reference",
            "bench_restaurant", "BM_BusyLevel1", "cpu_time",
            "<=", 0.52, env=shm),
        Row("drawlist", "draw-list build of a Level_1 frame vs reference",
            "bench_restaurant", "BM_DrawList/tables:6/chefs:4",
            "real_time", "<=", 0.4, env=shm),
        Row("drawlist-scale", "draw-list build, 48 tables and 12 chefs vs 6 tables and 4 chefs",
            "bench_restaurant", "BM_DrawList/tables:48/chefs:12",
            "real_time", "<=", 3.0,
            denominator="BM_DrawList/tables:6/chefs:4", env=shm),
        Row("dispatch", "Update dispatch over 10k behaviours vs a plain virtual loop of objects "
            "of the same size", "bench_engine", "BM_UpdateDispatch", "cpu_time", "<=", 1.5,
            denominator="BM_PlainVirtualLoopBehaviourSized"),
        Row("resume", "routine resume vs a bare eager C++20 coroutine in the same benchmark",
            "bench_engine", "BM_ResumeRoutines", "cpu_time", "<=", 1.5,
            denominator="BM_ResumeBareCoroutines"),
    ]
    for digits in (4, 12, 30):
        out.append(Row(f"money-{digits}", f"short money format vs a GMP reference, {digits} digits",
                       "bench_money", f"CppIntConvert/{digits}", "cpu_time", "<=", 0.5,
                       denominator=f"GmpConvert/{digits}"))
    out.append(Row("fsync", "fsyncs per coin-change save (desktop)", "bench_save",
                   "BM_CoinChangeSave/durable:1", "fsyncs_per_save", "<=", 2.0,
                   denominator="=1"))
    return out


def filter_for(names):
    # A benchmark's reported name may carry suffixes (iterations, manual time) after its own.
    return "|".join("^" + n + "(/|$)" for n in names)


def run_benchmark(binary, names, env, extra_args):
    """Runs the named benchmarks of one binary once; returns {name: entry}."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out_path = f.name
    try:
        cmd = [str(binary), "--benchmark_filter=" + filter_for(names),
               "--benchmark_out=" + out_path, "--benchmark_out_format=json"] + extra_args
        full_env = dict(os.environ, **env)
        done = subprocess.run(cmd, env=full_env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(cmd)} failed:\n{done.stderr}")
        with open(out_path) as f:
            data = json.load(f)
    finally:
        os.unlink(out_path)
    found = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            raise RuntimeError(f"{b['name']}: {b.get('error_message')}")
        for n in names:
            if b["name"] == n or b["name"].startswith(n + "/"):
                found[n] = b
    missing = [n for n in names if n not in found]
    if missing:
        raise RuntimeError(f"{binary} has no benchmark {', '.join(missing)}")
    return found


def value(entry, metric):
    if metric in ("real_time", "cpu_time"):
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry["time_unit"]]
        return entry[metric] * scale  # microseconds
    return entry[metric]


def spread(values):
    return min(values), statistics.median(values), max(values)


def fmt(x):
    if x >= 1000:
        return f"{x:,.0f}"
    if x >= 10:
        return f"{x:.1f}"
    return f"{x:.3g}"


def ensure_reference(build, commit, jobs):
    """Builds the shared benchmark against `commit`, in a folder beside the build."""
    root = build.parent / f"reference-{commit}"
    src, out = root / "src", root / "build"
    if not (src / "CMakeLists.txt").exists():
        src.mkdir(parents=True, exist_ok=True)
        archive = subprocess.run(["git", "-C", str(REPO), "archive", commit],
                                 stdout=subprocess.PIPE, check=True)
        subprocess.run(["tar", "-x", "-C", str(src)], input=archive.stdout, check=True)
    for rel in SHARED_BENCH_FILES:
        target = src / rel
        if not target.exists() or target.read_bytes() != (REPO / rel).read_bytes():
            shutil.copyfile(REPO / rel, target)
    if not (out / "build.ninja").exists():
        cmd = ["cmake", "-S", str(src), "-B", str(out), "-G", "Ninja",
               "-DCMAKE_BUILD_TYPE=Release", "-DRESTAURANT_TESTS=OFF"]
        if shutil.which("ccache"):
            cmd.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(out), "--target", "bench_restaurant", "-j", str(jobs)],
                   check=True, stdout=subprocess.DEVNULL)
    return out


def measure(row, build, reference, pairs):
    new_bin = build / row.binary
    if row.against_reference:
        ref_bin = reference / row.binary
        new, ref = [], []
        for _ in range(pairs):
            ref.append(value(run_benchmark(ref_bin, [row.numerator], row.env,
                                           row.extra_args)[row.numerator], row.metric))
            new.append(value(run_benchmark(new_bin, [row.numerator], row.env,
                                           row.extra_args)[row.numerator], row.metric))
        return new, ref
    if row.denominator.startswith("="):  # a count, compared with a fixed number
        new = [value(run_benchmark(new_bin, [row.numerator], row.env,
                                   row.extra_args)[row.numerator], row.metric)
               for _ in range(pairs)]
        return new, [float(row.denominator[1:])] * pairs
    new, den = [], []
    for _ in range(pairs):
        got = run_benchmark(new_bin, [row.numerator, row.denominator], row.env, row.extra_args)
        new.append(value(got[row.numerator], row.metric))
        den.append(value(got[row.denominator], row.metric))
    return new, den


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(REPO / "build" / "release"),
                        help="release build folder of this tree (default build/release)")
    parser.add_argument("--reference", default=REFERENCE, help="commit to compare against")
    parser.add_argument("--pairs", type=int, default=5, help="repetitions of each side")
    parser.add_argument("--disk-dir", default="", help="data folder on disk for the disk row")
    parser.add_argument("--jobs", type=int, default=6, help="build jobs for the reference")
    parser.add_argument("--only", nargs="*", default=[], help="rows to run (default: all)")
    parser.add_argument("--list", action="store_true", help="list the rows and exit")
    args = parser.parse_args()

    build = Path(args.build).resolve()
    disk_dir = Path(args.disk_dir) if args.disk_dir else build / "bench-disk"
    disk_dir.mkdir(parents=True, exist_ok=True)
    table = rows(disk_dir)
    if args.list:
        for r in table:
            print(f"{r.name:15} {r.figure}")
        return 0
    chosen = [r for r in table if not args.only or r.name in args.only]
    unknown = set(args.only) - {r.name for r in table}
    if unknown:
        print(f"unknown rows: {', '.join(sorted(unknown))}", file=sys.stderr)
        return 2
    reference = None
    if any(r.against_reference for r in chosen):
        reference = ensure_reference(build, args.reference, args.jobs)

    missed = 0
    print(f"load average at start: {os.getloadavg()[0]:.1f}; {args.pairs} runs of each side")
    header = f"{'row':15} {'measured min/median/max':>28} {'against min/median/max':>28} " \
             f"{'ratio':>7} {'goal':>7}"
    print(header)
    for r in chosen:
        try:
            new, den = measure(r, build, reference, args.pairs)
        except RuntimeError as e:
            print(f"{r.name:15} could not be measured: {e}")
            missed += 1
            continue
        n, d = spread(new), spread(den)
        ratio = n[1] / d[1] if d[1] else float("inf")
        holds = ratio <= r.limit if r.goal == "<=" else ratio >= r.limit
        missed += 0 if holds else 1
        unit = "" if r.metric not in ("real_time", "cpu_time") else " us"
        print(f"{r.name:15} {'/'.join(fmt(x) for x in n) + unit:>28} "
              f"{'/'.join(fmt(x) for x in d) + unit:>28} {ratio:7.3f} {r.goal}{r.limit:<5g} "
              f"{'holds' if holds else 'MISSED'}")
        sys.stdout.flush()
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
