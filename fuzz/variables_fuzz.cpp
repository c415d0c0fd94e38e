// Fuzz target: the variable conversion of the movie contract, the texts that go into and
// come out of a movie's root properties, for every kind of property a movie may declare.
// The first byte of the input chooses the property (or makes the rest of the input the
// property's name) and how the text is decoded; the rest is the text written, then read.
#include "movie_host/movie_variables.h"

#include <QGuiApplication>
#include <QJSPrimitiveValue>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "variables_fuzz: %s\n", what);
        std::abort();
    }
}

// Movie root with one property of each kind the contract may meet, named as in the properties
// table; the alias and the read-only constant cover properties that are not plain storage.
const char *const movieRoot = R"(
import QtQuick
Item {
    property int entier
    property real reel
    property double double_
    property bool booleen
    property string texte
    property var quelconque
    property color couleur
    property url adresse
    property date jour
    property point point_
    property rect rectangle
    property list<int> liste
    readonly property int constante: 3
    property alias largeur: interieur.width
    Item { id: interieur }
}
)";

// What check expects of a property: Other checks only that a refused write leaves the value as it
// was.
enum class Kind { Integer, Real, Boolean, Text, Other, ReadOnly };

struct Property {
    const char *name;
    Kind kind;
};

// Indexed by the low seven bits of the first input byte, so only 0 to 13 land here; the var
// property is checked as Text, since any text must come back unchanged, and the width alias as
// Real.
const std::array<Property, 14> properties{{
    {"entier", Kind::Integer},
    {"reel", Kind::Real},
    {"double_", Kind::Real},
    {"booleen", Kind::Boolean},
    {"texte", Kind::Text},
    {"quelconque", Kind::Text},
    {"couleur", Kind::Other},
    {"adresse", Kind::Other},
    {"jour", Kind::Other},
    {"point_", Kind::Other},
    {"rectangle", Kind::Other},
    {"liste", Kind::Other},
    {"constante", Kind::ReadOnly},
    {"largeur", Kind::Real},
}};

QObject *root = nullptr;

// Converts text to a number as the script engine does, so text that is not a number, such as
// "abc", gives NaN.
double scriptNumber(const QString &text) {
    return QJSPrimitiveValue(text).toDouble();
}

// The value read before the write comes from whatever earlier inputs left in the shared root.
void check(const Property &property, const QString &text) {
    const QString name = QString::fromLatin1(property.name);
    const QString before = movie_host::readVariable(root, name);
    const bool written = movie_host::writeVariable(root, name, text);
    const QString after = movie_host::readVariable(root, name);
    if (!written)
        require(after == before, "a refused write changed the movie");
    switch (property.kind) {
    case Kind::Text:
        require(written && after == text, "text does not come back as written");
        break;
    case Kind::Integer:
        // An accepted write must read back as a decimal integer equal to the text's number
        // truncated toward zero: "7.9" gives 7, "-7.9" gives -7.
        if (written) {
            bool isInteger = false;
            const qlonglong value = after.toLongLong(&isInteger);
            require(isInteger, "integer property reads as no integer");
            require(static_cast<double>(value) == std::trunc(scriptNumber(text)),
                    "integer property holds another number than the text's");
        } else {
            // A refusal is allowed only for NaN, infinity or a magnitude of at least 2^31, the
            // edge of the 32-bit int range.
            const double number = scriptNumber(text);
            require(!std::isfinite(number) || std::fabs(number) >= 2147483648.0,
                    "a number in the integer range was refused");
        }
        break;
    case Kind::Real:
        if (written) {
            // NaN never equals itself, so a NaN write counts as read back only when the text reads
            // "NaN".
            const double number = scriptNumber(text);
            require(scriptNumber(after) == number || (std::isnan(number) && after == "NaN"),
                    "real property does not read back as the text's number");
        } else {
            require(std::isnan(scriptNumber(text)), "a number was refused");
        }
        break;
    case Kind::Boolean:
        // Any text, written or refused, must leave the property reading "true" or "false".
        require(after == "true" || after == "false", "boolean property reads as no boolean");
        break;
    case Kind::ReadOnly:
        // The constant is declared as 3 and readonly, so every write must be refused and leave 3.
        require(!written && after == "3", "a read-only property was written");
        break;
    case Kind::Other:
        break;
    }
}

} // namespace

// Builds the root once for every input; the engine stays alive with it, so the properties keep
// their values from one input to the next.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's application object does not survive the exit handlers' order.
    new QGuiApplication(*argc, *argv);
    auto *engine = new QQmlEngine;
    QQmlComponent component(engine);
    component.setData(movieRoot, QUrl::fromLocalFile(QStringLiteral("/variables_fuzz/movie.qml")));
    root = component.create();
    if (!root)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    require(root != nullptr, "the movie root did not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    // The high bit of the first byte decodes the rest as raw UTF-16, an odd last byte dropped by
    // the halving, otherwise as UTF-8; the low seven bits pick the property, and 14 to 127 use the
    // text itself as the property name.
    const uint8_t choice = data[0];
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = static_cast<qsizetype>(size - 1);
    const QString text = (choice & 0x80)
                             ? QString(reinterpret_cast<const QChar *>(rest), restSize / 2)
                             : QString::fromUtf8(rest, restSize);
    const unsigned which = choice & 0x7f;
    if (which < properties.size()) {
        check(properties[which], text);
    } else {
        // Any name: one the movie lacks reads as "" and takes nothing.
        const QMetaObject *meta = root->metaObject();
        bool declared = false;
        // The count includes inherited properties, so names such as objectName count as declared
        // and are only exercised, not checked.
        for (int i = 0; i < meta->propertyCount(); ++i)
            declared = declared || QString::fromUtf8(meta->property(i).name()) == text;
        // The text serves as both name and value.
        const bool written = movie_host::writeVariable(root, text, text);
        const QString read = movie_host::readVariable(root, text);
        if (!declared)
            require(!written && read.isEmpty(), "a name the movie lacks took or gave a value");
    }
    // Events posted during the write are handled before the next input arrives.
    QCoreApplication::processEvents();
    return 0;
}
