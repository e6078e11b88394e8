#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

// One control kept at a share of its parent's width (Dimension 0) or height (1).
class TPercResEl {
public:
    QPointer<QWidget> Control; // not owned
    double Ratio = 0;
    qint32 Dimension = 0;
    bool MaRatio = false; // false until a ratio could be recorded

    // Records the control's share; a parent of size 0 leaves the old share.
    void Remember();
    // Sets the control's size to its share, rounded half to even.
    void Apply();
};

// Keeps chosen controls at a fixed share of their parent when the window is resized; a
// splitter drag is taken over with Remember.
class TPercentResizer {
public:
    explicit TPercentResizer(QObject* owner = nullptr) : owner_(owner) {}

    // Throws BladOperacji "Component <name> has no parent" for a control without a parent.
    void Add(QWidget* control, int dimension);
    // Records the share of the control's first element again; unknown controls are ignored.
    void Remember(const QWidget* control);
    void RememberAll();
    void ApplyAll();

    const std::vector<std::unique_ptr<TPercResEl>>& Elementy() const { return elementy_; }

private:
    QObject* owner_;
    std::vector<std::unique_ptr<TPercResEl>> elementy_;
};
