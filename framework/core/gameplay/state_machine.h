#pragma once

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

class StateMachine;

/// One state of a StateMachine. The two parameters are those of the switch.
class IState {
public:
    virtual ~IState() = default;

    virtual int GetStateID() const = 0;
    /// `prevState` is empty at the first switch, and `nextState` at a stop.
    virtual void OnEnter(StateMachine& /*machine*/, const Ref<IState>& /*prevState*/, const Arg&,
                         const Arg&) {}
    virtual void OnLeave(const Ref<IState>& /*nextState*/, const Arg&, const Arg&) {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
};

/// Switches between states that are known by their ids. Its owner drives it from the frame loop.
class StateMachine {
public:
    /// Takes the old state, the new one and the two parameters.
    using BetweenSwitchState = Action<const Ref<IState>&, const Ref<IState>&, const Arg&, const Arg&>;

    static constexpr int NullStateID = -1;

    /// These log why they refuse.
    bool RegistState(const Ref<IState>& state);
    bool CancelState(int iStateID);

    Ref<IState> GetCurState() const { return m_curState; }
    int GetCurStateID() const { return m_curState ? m_curState->GetStateID() : NullStateID; }
    bool IsInCurState(int iStateID) const { return m_curState && m_curState->GetStateID() == iStateID; }
    Ref<IState> GetState(int iStateID) const { return m_dictState.GetOr(iStateID); }
    bool IsRegistState(int iStateID) const { return m_dictState.Contains(iStateID); }

    /// False, with no change, for the current state and for an unknown one.
    bool SwitchState(int iNewStateID, const Arg& param1 = {}, const Arg& param2 = {});
    void StopState(const Arg& param1 = {}, const Arg& param2 = {});

    void OnUpdate() const { Drive(&IState::OnUpdate); }
    void OnFixedUpdate() const { Drive(&IState::OnFixedUpdate); }
    void OnLateUpdate() const { Drive(&IState::OnLateUpdate); }

    /// Runs after the old state is left and before the new one is entered.
    BetweenSwitchState BetweenSwitchStateCallBack;

private:
    void Drive(void (IState::*step)()) const;

    Ref<IState> m_curState;
    OrderedMap<int, Ref<IState>> m_dictState;
};

}  // namespace Astrolith
