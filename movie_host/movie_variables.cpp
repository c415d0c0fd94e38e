/*
 * Exchanges the root object's properties as text. plainProperty finds a property declared on the
 * root's meta-object. textOf renders a value read from it, unwrapping script values. converted
 * turns incoming text into the property's type and refuses what does not fit. writeVariable writes
 * that conversion. writeChangesNothing compares it with the current value and writes nothing.
 */
#include "movie_host/movie_variables.h"

#include <QJSPrimitiveValue>
#include <QJSValue>
#include <QLocale>
#include <QMetaProperty>
#include <QObject>
#include <QQmlProperty>
#include <QVariant>
#include <cmath>
#include <optional>

namespace movie_host {

namespace {

std::optional<QMetaProperty> plainProperty(const QObject *root, const QString &name) {
    if (!root || name.isEmpty())
        return std::nullopt;
    const QMetaObject *meta = root->metaObject();
    // Only properties declared on the object's meta-object are found; any other name gives no
    // property.
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return std::nullopt;
    return meta->property(index);
}

QString numberText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // The shortest form gives the fewest digits that read back as the same double: 0.1 gives "0.1"
    // and 3.0 gives "3".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString textOf(const QVariant &value) {
    if (!value.isValid())
        return {};
    // A var property reads as a QJSValue. Undefined and null become "". Wrapped variants and
    // objects go through textOf again, and any other script value uses its own string form.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue script = value.value<QJSValue>();
        if (script.isUndefined() || script.isNull())
            return {};
        if (script.isVariant() || script.isQObject())
            return textOf(script.toVariant());
        return script.toString();
    }
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        // Types that have no string conversion read as "".
        return value.canConvert<QString>() ? value.toString() : QString();
    }
}

bool isIntegral(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

std::optional<double> scriptNumber(const QString &text) {
    // The text goes through a script primitive so that it parses as a script number would. A NaN
    // result, whatever the text, counts as no number.
    const double value = QJSPrimitiveValue(text).toDouble();
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

// The text as a value of the property's type, or nothing where it does not convert.
std::optional<QVariant> converted(const QString &text, QMetaType type) {
    // String, var and variant properties take the text unchanged.
    if (type == QMetaType::fromType<QString>() || type == QMetaType::fromType<QJSValue>() ||
        type == QMetaType::fromType<QVariant>())
        return QVariant(text);
    if (type.id() == QMetaType::Bool) {
        // Surrounding spaces and letter case are ignored, so " TRUE " gives true.
        const QString word = text.trimmed().toLower();
        if (word == QLatin1String("true"))
            return QVariant(true);
        if (word == QLatin1String("false"))
            return QVariant(false);
        const auto number = scriptNumber(text);
        if (!number)
            return std::nullopt;
        // Any nonzero number is true: "2" gives true and "0" gives false. Text that is neither a
        // boolean word nor a number is refused.
        return QVariant(*number != 0);
    }
    if (type.id() == QMetaType::Double || type.id() == QMetaType::Float) {
        const auto number = scriptNumber(text);
        if (!number)
            return std::nullopt;
        return QVariant(*number);
    }
    if (isIntegral(type)) {
        const auto number = scriptNumber(text);
        // Beyond the 64-bit range the conversion itself would be undefined.
        if (!number || !(std::fabs(*number) < 9223372036854775808.0))
            return std::nullopt;
        // Fractions are cut toward zero: "-2.7" gives -2. The whole number is then converted to
        // the property's type and read back. A value that changes on the way, such as 300 for an
        // unsigned-char property, is refused.
        QVariant value(static_cast<qlonglong>(std::trunc(*number)));
        const qlonglong whole = value.toLongLong();
        if (!value.convert(type) || value.toLongLong() != whole)
            return std::nullopt; // out of the property's range
        return value;
    }
    return QVariant(text); // colours, urls and the like: the engine's own text conversions
}

} // namespace

QString readVariable(const QObject *root, const QString &name) {
    const auto property = plainProperty(root, name);
    if (!property)
        return {};
    // The meta-property only proves that the name exists; the value itself is read through
    // QQmlProperty.
    return textOf(QQmlProperty(const_cast<QObject *>(root), name).read());
}

bool writeVariable(QObject *root, const QString &name, const QString &text) {
    const auto property = plainProperty(root, name);
    // A read-only property is refused before any conversion is tried.
    if (!property || !property->isWritable())
        return false;
    const auto value = converted(text, property->metaType());
    if (!value)
        return false;
    return QQmlProperty(root, name).write(*value);
}

bool writeChangesNothing(const QObject *root, const QString &name, const QString &text) {
    const auto property = plainProperty(root, name);
    if (!property || !property->isWritable())
        return false;
    const QMetaType type = property->metaType();
    // Equality is that of QVariant on the converted value. Writing "1.0" into a double that holds
    // 1 counts as no change. So does writing "1.9" into an int that holds 1, because the
    // conversion truncates it to 1.
    const bool compared = type.id() == QMetaType::Bool || type.id() == QMetaType::Double ||
                          type.id() == QMetaType::Float || type == QMetaType::fromType<QString>() ||
                          isIntegral(type);
    if (!compared)
        return false;
    const auto value = converted(text, type);
    return value && *value == property->read(root);
}

} // namespace movie_host
