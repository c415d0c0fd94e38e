#pragma once
// What the student has done with one exercise while the program runs.

#include "exercises/evaluation.h"

#include <QImage>
#include <QString>
#include <optional>

namespace tp {

struct Progress {
    bool answered = false;
    QString answer; // as typed
    exercises::Verdict verdict = exercises::Verdict::RecordFirst;
    std::optional<double> expected; // computed from the recording when answered
    QString message;                // the verdict's text
    QImage screens;                 // the screens when the answer was accepted
};

} // namespace tp
