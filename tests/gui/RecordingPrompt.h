#pragma once

#include "app/UserPrompt.h"

#include <functional>
#include <QList>
#include <QStringList>

namespace morv::gui::test {

// Message boxes for the window tests: recorded, and answered as told.
class RecordingPrompt : public UserPrompt {
  public:
    void tell(const QString&, const QString& text, PromptIcon icon) override {
        messages.append(text);
        icons.append(icon);
        if (whileShowing)
            whileShowing();
    }
    bool ask(const QString&, const QString& text) override {
        questions.append(text);
        if (whileShowing)
            whileShowing();
        return answer;
    }
    bool askDefaultNo(const QString& caption, const QString& text) override {
        defaultNoQuestions.append(text);
        return ask(caption, text);
    }

    QStringList messages;               // the texts of the OK boxes
    QList<PromptIcon> icons;            // their icons
    QStringList questions;              // the texts of the Yes/No boxes
    QStringList defaultNoQuestions;     // those of them whose default is No
    bool answer = false;                // the answer to every question
    std::function<void()> whileShowing; // runs while a box is shown
};

} // namespace morv::gui::test
