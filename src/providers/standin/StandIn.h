#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

namespace kova {

class StandInSheet;

/// What the local stand-ins share: late answers, sheets, a file for their state, and a way to make them misbehave.
class StandIn : public Object {
public:
    enum class Behaviour {
        Normal,
        Accept,  ///< As if the player said yes to every sheet; none is shown.
        Cancel,  ///< As if the player said no.
        Fail,
        Hang,  ///< Never answers.
    };

    Behaviour behaviour = Behaviour::Normal;

protected:
    /// Its state is kept in "StandIns/<name>.json" in the data folder.
    explicit StandIn(std::string name) : name_(std::move(name)) {}

    bool isFailing() const { return behaviour == Behaviour::Fail; }

    /// Runs a routine that outlasts scenes.
    void Start(Routine routine);
    /// Calls `answer` in the next frame.
    void Answer(std::function<void()> answer);
    /// Shows the sheet "StandIns/<sheet>" and tells `answer` whether the player accepted. A failing stand-in says no.
    void Ask(std::string_view sheet, std::vector<std::string> texts, std::function<void(bool)> answer);
    bool isAsking() const { return isAsking_; }

    /// The defaults when there is no file yet, or none that can be read.
    template <class State>
    State Load() const {
        State state;
        return Read(TypedOf(state)) ? state : State();
    }
    template <class State>
    bool Save(const State& state) const {
        return Write(TypedOf(state));
    }
    std::filesystem::path FileFor(std::string_view extension) const;

private:
    Routine Deliver(std::function<void()> answer);
    bool Read(Typed state) const;
    bool Write(Typed state) const;

    std::string name_;
    Ref<Component> host_;
    bool isAsking_ = false;
};

}  // namespace kova
