/*
 * Maps the typed answers of the text-file layout prompts to a layout; each comparison upper-cases
 * the answer first, so "micro" and "Micro" both select Short.
 */
#include "scaleparams/records/ArticleTextFormat.h"

namespace lc {

namespace {

// Only the answer is upper-cased, so `upper` must already be upper case or it never matches.
bool answerIs(QStringView answer, QStringView upper)
{
    return answer.toString().toUpper() == upper;
}

} // namespace

ArticleTextLayout ExportAnswerLayout(QStringView answer)
{
    return answerIs(answer, u"DATECS") || answerIs(answer, u"MICRO") ? ArticleTextLayout::Short
                                                                       : ArticleTextLayout::Standard;
}

ArticleTextLayout ExportAnswerLayoutOld(QStringView answer)
{
    return answerIs(answer, u"MICRO") ? ArticleTextLayout::Short : ArticleTextLayout::Standard;
}

ArticleTextLayout ImportAnswerLayout(QStringView answer)
{
    if (answerIs(answer, u"SIS")) {
        return ArticleTextLayout::Sis;
    }
    return ExportAnswerLayout(answer);
}

} // namespace lc
