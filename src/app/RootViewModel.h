#pragma once

#include "activity/Goal.h"
#include "activity/Unit.h"
#include "container/Injected.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dv {

class GoalObserving;
class UnitObserving;

// What the root window shows: the user's goal and unit, kept current through the container.
class RootViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString goalText READ goalText NOTIFY textsChanged)
    Q_PROPERTY(QString unitText READ unitText NOTIFY textsChanged)

public:
    explicit RootViewModel(QObject* parent = nullptr);

    QString title() const;
    QString goalText() const;
    QString unitText() const;

signals:
    void textsChanged();

private:
    Goal goal_ = defaultGoal;
    Unit unit_ = defaultUnit;
    Cancellables cancellables_;
};

} // namespace dv
