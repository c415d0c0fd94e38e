#pragma once
// The "Compte rendu": a PDF with the student's name, each exercise with the answer, the
// value expected from the student's recording and the verdict, and the picture of the
// screens for each accepted measurement. Written whole or not at all.

#include "exercises/exercise.h"
#include "tp_window/progress.h"

#include <QString>
#include <vector>

namespace tp {

struct ReportEntry {
    exercises::Exercise exercise;
    Progress progress;
};

// The report's text and pictures, as HTML for QTextDocument (pictures as "ecran<n>").
QString reportHtml(const QString &student, const QString &date,
                   const std::vector<ReportEntry> &entries);

// Writes the report to `path`; on failure returns false and sets `error` to a French
// sentence. A file that was there stays untouched on failure.
bool writeReport(const QString &path, const QString &student, const QString &date,
                 const std::vector<ReportEntry> &entries, QString *error);

} // namespace tp
