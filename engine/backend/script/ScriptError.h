#pragma once
// Why a play script stopped: the message names the script and the line, and the exit code says
// whether the line could not be run (2) or an expectation failed (3).
#include <stdexcept>
#include <string>

namespace eng {

class ScriptError : public std::runtime_error {
  public:
    static constexpr int kCannotRun = 2;
    static constexpr int kExpectationFailed = 3;

    ScriptError(int exitCode, const std::string& message)
        : std::runtime_error(message), exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

  private:
    int exitCode_;
};

}  // namespace eng
