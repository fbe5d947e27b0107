// How an effect that lands (a projectile reaching its enemy, a laser or bombing run striking)
// tells its listener: by the id the listener gave it, under which the listener keeps what is
// to be done at that moment (see IndexQue).
#pragma once

class CEffectCallBack {
public:
    virtual ~CEffectCallBack() {}
    virtual void OnEffectEnd(unsigned /*id*/) {}
};
