#pragma once

// Asked before the user is taken away from a recipe with unsaved edits: another selection, a
// search, reading mode, closing the window, moving the data folder. The answer is the user's:
// it asks, saves on "Tak", and false keeps the user where they are with the edits intact.
// The gui implements it next to the editing session; panels and tests see only this.
class StraznikZmian {
public:
    virtual ~StraznikZmian() = default;
    // With anulowanie the question also offers "Anuluj", which Escape and the question's
    // close button answer: every caller that can keep the user where they are asks so.
    virtual bool MoznaOpuscic(bool anulowanie = true) = 0;
};
