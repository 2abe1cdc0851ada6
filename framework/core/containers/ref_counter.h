#pragma once

namespace Astrolith {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    virtual int RefCount() const = 0;
    virtual void Retain() = 0;
    virtual void Release() = 0;
};

/// Counts the users of something and tells its subclass when the last one has let go.
class RefCounter : public IRefCounter {
public:
    int RefCount() const override { return count_; }
    void Retain() override { ++count_; }
    void Release() override {
        if (--count_ == 0) OnNullRef();
    }

protected:
    virtual void OnNullRef() {}

private:
    int count_ = 0;
};

}  // namespace Astrolith
