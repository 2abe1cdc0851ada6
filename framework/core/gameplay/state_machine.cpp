/*
 * Keeps states under the ids they report and moves between them, with at most one current. A
 * switch leaves the old state, runs the callback, then makes the new state current and enters it.
 * The frame steps go to whichever state is current, and do nothing when there is none.
 */
#include "framework/core/gameplay/state_machine.h"

#include "framework/core/log/log_util.h"

namespace Astrolith {
namespace {

bool Refuse(const std::string& reason) {
    LogUtil::LogError(reason);
    return false;
}

}  // namespace

bool StateMachine::RegistState(const Ref<IState>& state) {
    if (!state) return Refuse("State is null");
    const int id = state->GetStateID();
    if (IsRegistState(id)) return Refuse(Format("Already have this state : {0}", id));
    m_dictState.Set(id, state);
    return true;
}

bool StateMachine::CancelState(int iStateID) {
    if (!IsRegistState(iStateID)) return Refuse("Dont have this state");
    if (IsInCurState(iStateID)) return Refuse("This state is curState");
    return m_dictState.Remove(iStateID);
}

bool StateMachine::SwitchState(int iNewStateID, const Arg& param1, const Arg& param2) {
    if (IsInCurState(iNewStateID)) {
        LogUtil::LogFormat("State of the same no switch : {0}", iNewStateID);
        return false;
    }
    // A copy, because OnEnter still needs the old state after m_curState has moved on.
    const Ref<IState> from = m_curState;
    const Ref<IState> to = GetState(iNewStateID);
    if (!to) return false;

    if (from) from->OnLeave(to, param1, param2);
    BetweenSwitchStateCallBack(from, to, param1, param2);
    // Until here OnLeave and the callback still find the old state current; OnEnter already finds
    // the new one.
    m_curState = to;
    to->OnEnter(*this, from, param1, param2);
    return true;
}

void StateMachine::StopState(const Arg& param1, const Arg& param2) {
    if (const Ref<IState> state = m_curState) state->OnLeave(nullptr, param1, param2);
    m_curState = nullptr;
}

void StateMachine::Drive(void (IState::*step)()) const {
    if (const Ref<IState> state = m_curState) ((*state).*step)();
}

}  // namespace Astrolith
