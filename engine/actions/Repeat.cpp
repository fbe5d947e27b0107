#include "engine/actions/Repeat.h"

#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * float(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
    if (times_ > 0) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = target_;
    if (!target || times_ == 0) {
        return;
    }
    const float runs = t * float(times_);
    unsigned whole = 0;
    if (runs >= float(times_)) {
        whole = times_;
    } else if (runs > 0) {
        whole = unsigned(std::floor(runs));
    }
    for (unsigned played = 0; completed_ < whole; ++played) {
        if (played == kRunsPlayedPerStep) {
            // The runs between are skipped: the run under way stands for the last whole one.
            completed_ = whole - 1;
        }
        inner_->update(1);
        ++completed_;
        if (completed_ == times_) {
            return;
        }
        inner_->stop();
        inner_->startWithTarget(target);
    }
    const float share = runs - float(completed_);
    inner_->update(share > 0 ? (share < 1 ? share : 1) : 0);
}

}  // namespace engine
