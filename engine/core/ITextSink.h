#pragma once
// Where a localized text writes what it resolved: text components on the same object implement
// it (interface and world texts alike).
#include <string>

namespace eng {

class ITextSink {
  public:
    virtual ~ITextSink() = default;
    virtual void SetText(std::string text) = 0;
};

}  // namespace eng
