/*
 * Runs delayed answers, yes-or-no questions and state files for the classes built on it. Answers
 * go through Answer and Deliver, so callbacks run in a later frame and not inside the call that
 * asked. Questions end the same way, whether a sheet or the behaviour setting decided them.
 */
#include "providers/standin/StandIn.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "providers/standin/StandInSheet.h"

namespace kova {
namespace {

// A StandIn is no component, so this empty one lends it a Start for its routines.
class StandInHost : public Component {};

}  // namespace

KOVA_PLAIN_TYPE(StandInHost, Component);

void StandIn::Start(Routine routine) {
    if (!host_) {
        const Ref<SceneObject> object = SceneObject::Create(name_ + "StandIn");
        object->KeepAcrossScenes();
        host_ = object->Add<StandInHost>();
    }
    host_->Start(std::move(routine));
}

void StandIn::Answer(std::function<void()> answer) {
    if (behaviour != Behaviour::Hang) Start(Deliver(std::move(answer)));
}

// answer is taken by value, so the routine keeps its own copy alive across the wait.
Routine StandIn::Deliver(std::function<void()> answer) {
    co_await NextFrame();
    answer();
}

void StandIn::Ask(std::string_view sheet, std::vector<std::string> texts, std::function<void(bool)> answer) {
    isAsking_ = true;
    const auto finish = [this, answer = std::move(answer)](bool isAccepted) {
        Answer([=, this] {
            // Cleared before answer runs, so that the callback can open the next sheet.
            isAsking_ = false;
            answer(isAccepted);
        });
    };
    if (behaviour != Behaviour::Normal) return finish(behaviour == Behaviour::Accept);
    StandInSheet::Show(sheet, texts)->AnsweredEvent.Subscribe(this, finish);
}

std::filesystem::path StandIn::FileFor(std::string_view extension) const {
    const std::filesystem::path folder = Files::dataFolder() / "StandIns";
    std::error_code reportedByTheWrite;
    create_directories(folder, reportedByTheWrite);
    return folder / fmt::format("{}.{}", name_, extension);
}

bool StandIn::Read(Typed state) const {
    const std::filesystem::path file = FileFor("json");
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return false;
    try {
        Json::Read(*text, state);
        return true;
    } catch (const DataError& error) {
        Log::Warning("Cannot read {}. {}", file.string(), error.what());
        // With the file put aside, false makes Load return fresh defaults and not a half-filled
        // state.
        Files::PutAside(file);
        return false;
    }
}

bool StandIn::Write(Typed state) const {
    try {
        Files::Write(FileFor("json"), Json::Write(WriteValue(state)));
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("The {} stand-in cannot keep its state. {}", name_, error.what());
        return false;
    }
}

}  // namespace kova
