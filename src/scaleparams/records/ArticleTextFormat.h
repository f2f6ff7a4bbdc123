#pragma once

#include <QString>
#include <QStringView>

namespace lc {

// The last answer given to the layout prompts of the ZUK/JOV editor's text files, kept for the
// program's lifetime and never stored.
inline QString ArticleTextFormat;

// The last text-file layout chosen in the QAX editor. The main window fills it from Label.INI
// [TEXTFile] "Type" and writes it back when it closes.
inline QString TextFileType;

// The layouts of the article text files. Short lines hold the PLU number, the price, the article
// number and the first name; "SIS" files are short lines whose PLU numbers start at 666001.
enum class ArticleTextLayout { Standard, Short, Sis };

// Export answers, compared in upper case: "DATECS" and "MICRO" are short, anything else Standard.
ArticleTextLayout ExportAnswerLayout(QStringView answer);
// The older firmware's export knows only "MICRO" as short.
ArticleTextLayout ExportAnswerLayoutOld(QStringView answer);
// Import answers: "DATECS" and "MICRO" are short, "SIS" is Sis, anything else ("Standard",
// "Simple", the offered "Stnadard") is Standard.
ArticleTextLayout ImportAnswerLayout(QStringView answer);

} // namespace lc
