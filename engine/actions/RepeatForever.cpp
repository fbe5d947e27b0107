#include "engine/actions/RepeatForever.h"

#include <cmath>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = target_;
    if (!target) {
        return;
    }
    inner_->step(dt);
    for (unsigned runs = 1; inner_->isDone(); ++runs) {
        const float duration = inner_->getDuration();
        float leftover = inner_->getElapsed() - duration;
        inner_->stop();
        inner_->startWithTarget(target);
        if (duration <= 0) {
            return;
        }
        if (!std::isfinite(leftover)) {
            leftover = 0;  // endless time keeps no phase
        } else if (runs >= kRunsPlayedPerStep) {
            // The whole runs left are skipped at once; less than one run remains.
            leftover = std::fmod(leftover, duration);
        }
        inner_->step(leftover);
    }
}

bool RepeatForever::isDone() const {
    return false;
}

bool RepeatForever::advance(float dt) {
    RepeatForever::step(dt);
    return false;
}

}  // namespace engine
