/*
 * Runs the pdftotext command and turns its output into plain text or into words with page numbers
 * and boxes. Both public functions go through one helper, which throws unless the command ends
 * normally with exit code 0.
 */
#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace spaltwerk::testing {

namespace {

QString pdftotext(const QStringList& options, const QString& pdfPath) {
    QProcess process;
    process.start("pdftotext", QStringList(options) << pdfPath << "-");
    // Also false when the program could not be started or runs longer than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error(
            "pdftotext (poppler-utils) could not read " + pdfPath.toStdString() + ": " +
            process.readAllStandardError().toStdString() + process.errorString().toStdString());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The ampersand comes last so that nothing is unescaped twice: "&amp;lt;" must become "&lt;", not
// "<".
QString unescapeXml(QString text) {
    return text.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

}  // namespace

QString pdfLayoutText(const QString& pdfPath) {
    return pdftotext({"-layout"}, pdfPath);
}

std::vector<PdfWord> pdfWords(const QString& pdfPath) {
    // A page tag matches without captures, which is how the loop tells it from a word. Each word
    // belongs to the page tag last seen.
    static const QRegularExpression pageOrWord(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    auto matches = pageOrWord.globalMatch(pdftotext({"-bbox"}, pdfPath));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        words.push_back({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble(),
                         unescapeXml(match.captured(5))});
    }
    return words;
}

}  // namespace spaltwerk::testing
