#pragma once
// A label bound to an entry of a string table, with optional format arguments. It writes the
// text in the selected language into the ITextSink on its object (or a sink given to it), and
// writes it again whenever the selected locale changes, active or not.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class LocalizedText : public Behaviour {
  public:
    std::string table;
    std::string entry;
    std::vector<std::string> arguments;  // fill "{0}", "{1}", ... of the entry

    // Each of these writes the text at once.
    void Bind(std::string tableName, std::string entryKey);
    void SetArguments(std::vector<std::string> args);
    void Refresh();

    // Sends the text here instead of to an ITextSink on the object.
    void SetSink(std::function<void(const std::string&)> sink);
    // The text written last; empty while unbound.
    const std::string& text() const { return text_; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;

  protected:
    void OnAttached() override;

  private:
    std::function<void(const std::string&)> sink_;
    std::string text_;
};

}  // namespace eng
