#pragma once

#include <QObject>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

namespace dv {

// Device facts for callers through the object runtime (QML); the app's own code does not read them.
class GlobalConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isIPad READ isIPad CONSTANT)
    Q_PROPERTY(bool isSplitOrSlideOver READ isSplitOrSlideOver CONSTANT)

public:
    // True on every device that is not a phone.
    static bool isIPad();
    // True when a window the size of the primary screen does not get the whole of its screen.
    static bool isSplitOrSlideOver();
};

// The device questions the app asks.
class SystemHelperProtocol {
public:
    virtual ~SystemHelperProtocol() = default;
    virtual bool isTablet() const = 0;
};

class SystemHelper : public QObject, public SystemHelperProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SystemHelper& shared();
    // The QML singleton is the shared instance.
    static SystemHelper* create(QQmlEngine*, QJSEngine*);

    // True on a tablet only.
    Q_INVOKABLE bool isTablet() const override;

private:
    SystemHelper() = default;
};

} // namespace dv
