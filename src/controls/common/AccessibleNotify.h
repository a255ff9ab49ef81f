#pragma once

#include <QVariant>

class QObject;

// Tells assistive technology that something it may be showing changed. Each call costs
// nothing while no assistive technology listens.
namespace Kelvo::accessiblenotify {

void checkedChanged(QObject *object);
void valueChanged(QObject *object, const QVariant &value);
void nameChanged(QObject *object);
void descriptionChanged(QObject *object);
// Children came or went (lines of a drawing, for example).
void childrenChanged(QObject *object);

} // namespace Kelvo::accessiblenotify
