#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) {
        return nullptr;
    }
    return autoreleased(new Sequence(one, two));
}

Sequence::Sequence(FiniteTimeAction* one, FiniteTimeAction* two)
    : ActionInterval(one->getDuration() + two->getDuration()), one_(one), two_(two) {
    one_->retain();
    two_->retain();
    split_ = duration_ > 0 ? one_->getDuration() / duration_ : 1.0f;
}

Sequence::~Sequence() {
    one_->release();
    two_->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    oneStarted_ = false;
    twoStarted_ = false;
}

void Sequence::stop() {
    if (oneStarted_) {
        one_->stop();
    }
    if (twoStarted_) {
        two_->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = target_;
    if (!target) {
        return;
    }
    if (t < split_ && !twoStarted_) {
        if (!oneStarted_) {
            one_->startWithTarget(target);
            oneStarted_ = true;
        }
        one_->update(split_ > 0 ? t / split_ : 1.0f);
        return;
    }
    if (!twoStarted_) {
        if (!oneStarted_) {
            one_->startWithTarget(target);
            oneStarted_ = true;
        }
        one_->update(1);
        one_->stop();
        two_->startWithTarget(target);
        twoStarted_ = true;
    }
    two_->update(split_ < 1 ? (t - split_) / (1 - split_) : 1.0f);
}

}  // namespace engine
