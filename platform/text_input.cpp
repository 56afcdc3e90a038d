#include "platform/text_input.h"

#include "platform/template.h"
#include "unicode/unicode.h"

#include <QRegularExpressionValidator>
#include <QStringView>
#include <QValidator>

namespace platform {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c.category() == QChar::Separator_Line ||
           c == QChar::ParagraphSeparator;
}

class SingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        // The cursor stands after what was just inserted: cut that at its first
        // line break and keep what followed the cursor.
        QString before = input.left(position);
        const QString after = input.mid(position);
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (IsLineBreak(before[i])) {
                before.truncate(i);
                break;
            }
        }
        before = WithoutInvisibleCharacters(before);
        input = before + WithoutInvisibleCharacters(after);
        position = static_cast<int>(before.size());
        return Acceptable;
    }
};

} // namespace

QString WithoutInvisibleCharacters(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    // By code point: some format characters lie beyond the 16-bit plane. The
    // report holds the name to the same rule.
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (!unicode::IsInvisible(c)) {
            visible += QString::fromUcs4(&c, 1);
        }
    }
    return visible;
}

QValidator* SingleLine(QObject* parent) {
    return new SingleLineValidator(parent);
}

QValidator* DigitsOnly(QObject* parent) {
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxAnswerDigits)), parent);
}

} // namespace platform
