/*
 * Turns the exercises and their progress into HTML, then prints that HTML through a QTextDocument
 * into an A4 PDF. Pictures are referenced by the names ecran0, ecran1, and so on. reportHtml hands
 * these names out in entry order to accepted entries with screens, and writeReport registers the
 * images under the same names by the same rule, so the two loops must test the same condition. The
 * PDF goes through a QSaveFile, so the destination is replaced only once the whole document has
 * been written.
 */
#include "tp_window/report_pdf.h"

#include "exercises/evaluation.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

namespace tp {

namespace {

QString fromStd(const std::string &s) {
    return QString::fromStdString(s);
}

QString nbsp() {
    // A no-break space goes before each French colon, so the colon never starts a line.
    return QString(QChar(0x00a0));
}

} // namespace

QString reportHtml(const QString &student, const QString &date,
                   const std::vector<ReportEntry> &entries) {
    QString html =
        QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 10pt\">");
    html += QStringLiteral("<h1>Compte rendu de travaux pratiques</h1>");
    html += QStringLiteral("<p>Expérience de Kestrane%1: le réflexe myotatique chez le chat</p>")
                .arg(nbsp());
    html += QStringLiteral("<p><b>Étudiant%1:</b> %2<br/><b>Date%1:</b> %3</p>")
                .arg(nbsp(), student.toHtmlEscaped(), date.toHtmlEscaped());
    int picture = 0;
    for (const ReportEntry &entry : entries) {
        const exercises::Exercise &e = entry.exercise;
        const Progress &p = entry.progress;
        html += QStringLiteral("<h2>%1</h2>").arg(fromStd(e.titre).toHtmlEscaped());
        html += QStringLiteral("<p><i>%1</i></p>").arg(fromStd(e.aMesurer).toHtmlEscaped());
        // An unanswered exercise gets only its title, its task and "Non traité.": no table and no
        // picture number.
        if (!p.answered) {
            html += QStringLiteral("<p>Non traité.</p>");
            continue;
        }
        const QString unit = fromStd(exercises::measureUnit(e.mesure));
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        html += QStringLiteral("<tr><td>Réponse%1:</td><td><b>%2</b> %3</td></tr>")
                    .arg(nbsp(), p.answer.toHtmlEscaped(), unit);
        html += QStringLiteral("<tr><td>Valeur attendue%1:</td><td>%2</td></tr>")
                    .arg(nbsp(), p.expected ? fromStd(exercises::withUnit(*p.expected, e.mesure))
                                            : QStringLiteral("non mesurable sur l'enregistrement"));
        html += QStringLiteral("<tr><td>Verdict%1:</td><td><b>%2</b></td></tr>")
                    .arg(nbsp(), fromStd(exercises::verdictName(p.verdict)));
        html += QStringLiteral("</table><p>%1</p>").arg(p.message.toHtmlEscaped());
        // picture counts up only here, in the same order in which writeReport adds the resources.
        if (p.verdict == exercises::Verdict::Accepted && !p.screens.isNull())
            html += QStringLiteral("<p><img src=\"ecran%1\" width=\"460\"/></p>").arg(picture++);
    }
    return html + QStringLiteral("</body></html>");
}

bool writeReport(const QString &path, const QString &student, const QString &date,
                 const std::vector<ReportEntry> &entries, QString *error) {
    QSaveFile file(path);
    // A QSaveFile writes to a temporary file, and the path itself is not touched until commit.
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("le fichier ne peut pas être créé à cet endroit.");
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Compte rendu de travaux pratiques – ") + student);
        writer.setCreator(QStringLiteral("Expérience de Kestrane"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QTextDocument document;
        int picture = 0;
        // The condition is the same as in reportHtml (answered, accepted, screens present), so the
        // ecran<n> names line up.
        for (const ReportEntry &entry : entries)
            if (entry.progress.answered && entry.progress.verdict == exercises::Verdict::Accepted &&
                !entry.progress.screens.isNull())
                document.addResource(QTextDocument::ImageResource,
                                     QUrl(QStringLiteral("ecran%1").arg(picture++)),
                                     entry.progress.screens);
        document.setHtml(reportHtml(student, date, entries));
        document.print(&writer);
    }
    // commit puts the temporary file in place of the path. If commit fails, the temporary is
    // discarded and any earlier file stays as it was.
    if (!file.commit()) {
        *error = QStringLiteral("l'écriture du fichier n'a pas abouti (disque plein ou dossier "
                                "protégé)%1; aucun fichier n'a été laissé à moitié écrit.")
                     .arg(nbsp());
        return false;
    }
    return true;
}

} // namespace tp
