/*
 * Settles a permission request from one of three sources: a grant remembered in the device's file,
 * a fixed setting, or the player's dialog. Each of them ends in Settle, which posts the change to
 * the main-thread queue, so Request hands back an object that still reads pending. Requests meant
 * for the player wait in g_waiting until AnswerQuestion passes them on.
 */
#include "engine/platform/NotificationPermission.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/core/JsonFiles.h"

namespace eng {

namespace {

std::optional<PermissionAnswer> g_answer;
// Weak, so that waiting here does not keep a request alive: when the game drops its handle, the
// question goes away with it.
std::vector<std::weak_ptr<PermissionRequest>> g_waiting;
int g_requests = 0;

std::string FilePath() { return DataFolder::File(NotificationPermission::kFileName); }

void Remember(PermissionStatus status) {
    nlohmann::ordered_json j;
    // Any status but Allowed is written as "denied"; Settle is called with no others than these
    // two.
    j["status"] = status == PermissionStatus::Allowed ? "allowed" : "denied";
    try {
        AtomicFile::WriteAtomic(FilePath(), JsonFiles::Dump(j, 2) + "\n", false);
    } catch (const std::exception& e) {
        // The answer still counts for this request; the device only forgets it.
        Debug::LogWarning(std::string("NotificationPermission: could not remember the answer: ") +
                          e.what());
    }
}

}  // namespace

PermissionStatus NotificationPermission::Remembered() {
    try {
        auto bytes = AtomicFile::ReadAll(FilePath());
        if (!bytes) return PermissionStatus::NotRequested;
        auto parsed = JsonFiles::Parse(*bytes, {4096, 4});
        if (parsed && parsed.value->is_object() && parsed.value->contains("status") &&
            (*parsed.value)["status"].is_string()) {
            const std::string status = (*parsed.value)["status"].get<std::string>();
            if (status == "allowed") return PermissionStatus::Allowed;
            if (status == "denied") return PermissionStatus::Denied;
        }
        // Reached when the JSON does not parse, has another shape or holds an unknown word.
        Debug::LogWarning(
            "NotificationPermission: the remembered answer cannot be read; it counts as none.");
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("NotificationPermission: ") + e.what());
    }
    return PermissionStatus::NotRequested;
}

void NotificationPermission::Settle(const std::shared_ptr<PermissionRequest>& request,
                                    PermissionStatus status, bool remember) {
    // The queue holds no strong reference either. A request dropped before the posted step runs is
    // not settled, and its answer is not written to the file.
    std::weak_ptr<PermissionRequest> weak = request;
    MainThread::Post([weak, status, remember] {
        auto r = weak.lock();
        // A request leaves the pending state once; a later answer to the same one changes nothing.
        if (!r || r->status_ != PermissionStatus::RequestPending) return;
        if (remember) Remember(status);
        r->status_ = status;
    });
}

std::shared_ptr<const PermissionRequest> NotificationPermission::Request() {
    ++g_requests;
    auto request = std::make_shared<PermissionRequest>();
    // Only a grant ends the matter here. A remembered denial goes on to the switch, so the
    // question is put again. Nothing is written for the grant, since the file already holds it.
    if (Remembered() == PermissionStatus::Allowed) {
        Settle(request, PermissionStatus::Allowed, false);
        return request;
    }
    switch (answer()) {
        case PermissionAnswer::Allow:
            Settle(request, PermissionStatus::Allowed, true);
            break;
        case PermissionAnswer::Deny:
            Settle(request, PermissionStatus::Denied, true);
            break;
        case PermissionAnswer::AskPlayer:
            g_waiting.push_back(request);
            break;
    }
    return request;
}

bool NotificationPermission::QuestionWaiting() {
    // Drops the requests that the game has let go of or that are settled, so the result tells
    // whether anybody still needs an answer.
    std::erase_if(g_waiting, [](const std::weak_ptr<PermissionRequest>& w) {
        auto r = w.lock();
        return !r || r->status_ != PermissionStatus::RequestPending;
    });
    return !g_waiting.empty();
}

void NotificationPermission::AnswerQuestion(bool allow) {
    if (!QuestionWaiting()) return;
    const PermissionStatus status = allow ? PermissionStatus::Allowed : PermissionStatus::Denied;
    for (auto& w : g_waiting)
        if (auto r = w.lock()) Settle(r, status, true);
    // Answered: the dialog goes at once, while the statuses change with the next frame.
    g_waiting.clear();
}

void NotificationPermission::SetAnswer(std::optional<PermissionAnswer> answer) {
    g_answer = answer;
}

PermissionAnswer NotificationPermission::answer() {
    return g_answer.value_or(PermissionAnswer::Deny);
}

std::optional<PermissionAnswer> NotificationPermission::ParseAnswer(std::string_view text) {
    if (text == "allow") return PermissionAnswer::Allow;
    if (text == "deny") return PermissionAnswer::Deny;
    if (text == "ask") return PermissionAnswer::AskPlayer;
    return std::nullopt;
}

int NotificationPermission::requestCount() { return g_requests; }

// Requests that were waiting for the player stay pending, as the list was the only way to them;
// those already posted by Settle still get their status.
void NotificationPermission::Reset() {
    g_answer.reset();
    g_waiting.clear();
    g_requests = 0;
}

}  // namespace eng
