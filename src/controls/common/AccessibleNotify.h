#pragma once

#include <QVariant>

class QObject;

// Tells assistive technology that something it may be showing changed. Each call costs
// nothing while no assistive technology listens.
namespace Kelvo::accessiblenotify {

KELVO_CONTROLS_EXPORT void checkedChanged(QObject *object);
KELVO_CONTROLS_EXPORT void valueChanged(QObject *object, const QVariant &value);
KELVO_CONTROLS_EXPORT void nameChanged(QObject *object);
KELVO_CONTROLS_EXPORT void descriptionChanged(QObject *object);
// Children came or went (lines of a drawing, for example).
KELVO_CONTROLS_EXPORT void childrenChanged(QObject *object);

} // namespace Kelvo::accessiblenotify
