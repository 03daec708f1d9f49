#pragma once
// Something with a fill amount in [0, 1] (a filled image) that a feedback sequence can tween.

namespace eng {

class IFillTarget {
  public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace eng
