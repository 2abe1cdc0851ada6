/*
 * Links asynchronous steps into a chain and starts them one after another. Run gives each step in
 * taskList an onComplete that starts the next, hands onFinish to the last, then starts the first.
 * From there the chain moves on when a step's InvokeComplete is called, directly or through the
 * global SimpleTimer. Clear empties those links, which stops the chain.
 */
#include "framework/core/time/task_sequence.h"

#include "framework/core/time/timer_util.h"

namespace Astrolith {

void TaskProcedure::DelayInvokeComplete(float delayTime) {
    TimerUtil::GlobalSimpleTimer()->AddTimer(delayTime, {this, &TaskProcedure::InvokeComplete});
}

void TaskProcedure::Dispose() {
    taskSequence = nullptr;
    onTaskFunc = nullptr;
    onComplete = nullptr;
}

Ref<TaskSequence> TaskSequence::Add(TaskFunc taskFunc) {
    const Ref<TaskProcedure> step = Make<TaskProcedure>();
    step->taskSequence = this;
    step->onTaskFunc = std::move(taskFunc);
    taskList.push_back(step);
    return RefOf(this);
}

Ref<TaskSequence> TaskSequence::Add(bool condition, TaskFunc trueTaskFunc) {
    return condition ? Add(std::move(trueTaskFunc)) : RefOf(this);
}

Ref<TaskSequence> TaskSequence::Add(bool condition, TaskFunc trueTaskFunc, TaskFunc falseTaskFunc) {
    return Add(std::move(condition ? trueTaskFunc : falseTaskFunc));
}

Ref<TaskSequence> TaskSequence::Add(float delayTime, TaskFunc taskFunc) {
    const auto startLater = [this, delayTime, taskFunc](const Ref<TaskProcedure>& step) {
        TimerUtil::GlobalSimpleTimer()->AddTimer(delayTime, {this, [taskFunc, step] { taskFunc(step); }});
    };
    return Add(TaskFunc(this, startLater));
}

Ref<TaskSequence> TaskSequence::AddDelay(float delayTime) {
    // The delay has to stay a float here: an int or double would be ambiguous between the bool and
    // float forms of Add.
    return Add(delayTime, [](const Ref<TaskProcedure>& step) { step->InvokeComplete(); });
}

Ref<TaskSequence> TaskSequence::Run() {
    if (isCancel) return nullptr;
    // A step may make the builder let go of this sequence.
    Ref<TaskSequence> self = RefOf(this);
    // Without a step nothing completes, so onFinish isn't run.
    if (taskList.empty()) return self;

    // With three steps, 0 starts 1, 1 starts 2 and 2 runs onFinish. The links are all set before
    // StartStep, since a step may complete inside its own call.
    for (std::size_t next = 1; next < taskList.size(); ++next) {
        taskList[next - 1]->onComplete = {this, [this, next] { StartStep(next); }};
    }
    taskList.back()->onComplete = onFinish;
    StartStep(0);
    return self;
}

Ref<TaskSequence> TaskSequence::Run(float delayTime) {
    Ref<TaskSequence> self = RefOf(this);
    Ref<TaskSequence> (TaskSequence::*const runNow)() = &TaskSequence::Run;
    TimerUtil::GlobalSimpleTimer()->AddTimer(delayTime, {this, runNow});
    return self;
}

Ref<TaskSequence> TaskSequence::Clear() {
    onFinish = nullptr;
    for (const Ref<TaskProcedure>& step : std::exchange(taskList, {})) step->Dispose();
    return RefOf(this);
}

Ref<TaskSequence> TaskSequence::Cancel() {
    isCancel = true;
    return Clear();
}

void TaskSequence::StartStep(std::size_t index) {
    // Holds the step while its function runs, which may clear taskList.
    const Ref<TaskProcedure> step = taskList.at(index);
    step->onTaskFunc(step);
}

}  // namespace Astrolith
