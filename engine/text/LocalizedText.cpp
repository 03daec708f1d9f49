/*
 * Keeps a label's text in step with its table, entry, arguments and the selected locale. Every
 * change made through a method ends in Refresh, which fetches the formatted text, remembers it and
 * hands it to one receiver.
 */
#include "engine/text/LocalizedText.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/ITextSink.h"
#include "engine/text/Localization.h"

namespace eng {

void LocalizedText::OnAttached() {
    // Subscribed from the moment it exists, so texts on hidden panels are right when shown;
    // the listener leaves with this component.
    Localization::SelectedLocaleChanged().Add([this](const Locale&) { Refresh(); }, this);
}

void LocalizedText::Bind(std::string tableName, std::string entryKey) {
    table = std::move(tableName);
    entry = std::move(entryKey);
    Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> args) {
    arguments = std::move(args);
    Refresh();
}

// An empty function removes the sink, and the text goes to the object's ITextSink again.
void LocalizedText::SetSink(std::function<void(const std::string&)> sink) {
    sink_ = std::move(sink);
    Refresh();
}

void LocalizedText::Refresh() {
    // While unbound, nothing is written and the previous text stays.
    if (table.empty() || entry.empty()) return;
    text_ = Localization::GetString(table, entry, arguments);
    if (sink_) {
        sink_(text_);
    } else if (auto* target = gameObject().GetComponent<ITextSink>()) {
        target->SetText(text_);
    }
}

void LocalizedText::Fields(FieldVisitor& v) {
    v.Field("table", table);
    v.Field("entry", entry);
    v.Field("arguments", arguments);
}

// Values put straight into the public fields write nothing by themselves; enabling brings them to
// the label.
void LocalizedText::OnEnable() { Refresh(); }

}  // namespace eng
