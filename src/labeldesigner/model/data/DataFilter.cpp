/*
 * Parses and evaluates record filters in three stages. Lexer splits the bytes into tokens, each
 * with its 1-based position, followed by one End token. Parser builds a FilterNode tree by
 * recursive descent, with OR binding loosest, then AND, then NOT, parentheses and single
 * comparisons. accepts walks the tree for each record, fetching field values through the caller's
 * lookup. Every syntax problem is thrown at once as a UserError naming its position, so a parse
 * yields either a whole tree or nothing.
 */
#include "labeldesigner/model/data/DataFilter.h"

#include "shared/core/UserError.h"

#include <variant>
#include <vector>

namespace lc {

namespace {

// Nesting beyond this is refused, so that a hostile filter cannot exhaust the stack.
constexpr int kMaxNesting = 64;

enum class TokenKind { Field, String, Number, Compare, And, Or, Not, Open, Close, End };
enum class Comparison { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

// Text holds a field name, the unquoted string or the number's bytes; Op is set only for Compare
// tokens.
struct Token {
    TokenKind Kind = TokenKind::End;
    QByteArray Text;
    Comparison Op = Comparison::Equal;
    qsizetype Position = 0; // 1-based
};

bool isNameStart(char c)
{
    // Bytes from 0x80 up count as letters, so field names in any 8-bit or multi-byte encoding lex
    // as names.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void fail(qsizetype position, const QString& what)
{
    throw UserError(FilterErrorText(position, what));
}

class Lexer {
public:
    explicit Lexer(QByteArrayView text) : m_text(text) {}

    std::vector<Token> tokens()
    {
        std::vector<Token> result;
        for (;;) {
            // Blanks, tabs and line breaks only separate tokens; any other byte must start one, or
            // next() throws.
            while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r' || m_text[m_pos] == '\n')) {
                ++m_pos;
            }
            if (m_pos >= m_text.size()) {
                // The End token sits one past the last byte, so an error at the end of the text
                // names position size+1.
                result.push_back(Token{TokenKind::End, {}, Comparison::Equal, m_pos + 1});
                return result;
            }
            result.push_back(next());
        }
    }

private:
    Token next()
    {
        const qsizetype start = m_pos;
        const char c = m_text[m_pos];
        Token token{TokenKind::End, {}, Comparison::Equal, start + 1};
        // A field in brackets may hold spaces or keywords, such as [Unit price] or [And]; its text
        // is taken between the brackets untrimmed.
        if (c == '\'' || c == '"') {
            token.Kind = TokenKind::String;
            token.Text = quoted(c);
        } else if (c == '[') {
            const qsizetype close = m_text.indexOf(']', m_pos + 1);
            if (close < 0) {
                fail(start + 1, QStringLiteral("the field name has no closing ]"));
            }
            token.Kind = TokenKind::Field;
            token.Text = m_text.sliced(m_pos + 1, close - m_pos - 1).toByteArray();
            if (token.Text.trimmed().isEmpty()) {
                fail(start + 1, QStringLiteral("empty field name"));
            }
            m_pos = close + 1;
        } else if (isDigit(c) || ((c == '-' || c == '+' || c == '.') && m_pos + 1 < m_text.size() && (isDigit(m_text[m_pos + 1]) || m_text[m_pos + 1] == '.'))) {
            token.Kind = TokenKind::Number;
            token.Text = number();
        } else if (isNameStart(c)) {
            while (m_pos < m_text.size() && isNameChar(m_text[m_pos])) {
                ++m_pos;
            }
            token.Text = m_text.sliced(start, m_pos - start).toByteArray();
            const QByteArray upper = token.Text.toUpper();
            // Keywords are matched in any case, so a field literally named And must be written
            // [And].
            token.Kind = upper == "AND" ? TokenKind::And : upper == "OR" ? TokenKind::Or : upper == "NOT" ? TokenKind::Not : TokenKind::Field;
        } else if (c == '(' || c == ')') {
            token.Kind = c == '(' ? TokenKind::Open : TokenKind::Close;
            ++m_pos;
        } else if (c == '=' || c == '<' || c == '>') {
            token.Kind = TokenKind::Compare;
            token.Op = comparison();
        } else {
            fail(start + 1, QStringLiteral("unexpected character '%1'").arg(QChar::fromLatin1(c)));
        }
        return token;
    }

    // Example: 'It''s' gives It's; the other quote character needs no doubling inside.
    QByteArray quoted(char quote)
    {
        const qsizetype start = m_pos;
        QByteArray text;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size()) {
                fail(start + 1, QStringLiteral("the string has no closing quote"));
            }
            const char c = m_text[m_pos++];
            if (c != quote) {
                text.append(c);
            } else if (m_pos < m_text.size() && m_text[m_pos] == quote) {
                text.append(c);
                ++m_pos;
            } else {
                return text;
            }
        }
    }

    QByteArray number()
    {
        const qsizetype start = m_pos;
        if (m_text[m_pos] == '-' || m_text[m_pos] == '+') {
            ++m_pos;
        }
        bool point = false;
        while (m_pos < m_text.size() && (isDigit(m_text[m_pos]) || (m_text[m_pos] == '.' && !point))) {
            point = point || m_text[m_pos] == '.';
            ++m_pos;
        }
        const QByteArray text = m_text.sliced(start, m_pos - start).toByteArray();
        bool ok = false;
        text.toDouble(&ok);
        if (!ok) {
            fail(start + 1, QStringLiteral("malformed number"));
        }
        return text;
    }

    Comparison comparison()
    {
        const char c = m_text[m_pos++];
        const char following = m_pos < m_text.size() ? m_text[m_pos] : '\0';
        if (c == '=') {
            return Comparison::Equal;
        }
        if (c == '<' && following == '>') {
            ++m_pos;
            return Comparison::NotEqual;
        }
        if (following == '=') {
            ++m_pos;
            return c == '<' ? Comparison::LessEqual : Comparison::GreaterEqual;
        }
        return c == '<' ? Comparison::Less : Comparison::Greater;
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
};

struct Operand {
    TokenKind Kind = TokenKind::String; // Field, String or Number
    QByteArray Text;
    qsizetype Position = 0;
};

} // namespace

// Compare nodes use Left, Op and Right and have no children; And and Or hold two or more children
// and Not exactly one, each owned by its parent.
struct FilterNode {
    enum class Kind { Compare, And, Or, Not } Type = Kind::Compare;
    Operand Left;
    Operand Right;
    Comparison Op = Comparison::Equal;
    std::vector<std::unique_ptr<FilterNode>> Children;
};

class FilterExpression {
public:
    std::unique_ptr<FilterNode> Root;
};

namespace {

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::unique_ptr<FilterNode> filter()
    {
        auto root = orExpression(0);
        // A NOT, parenthesis or comparison is complete when no AND or OR follows it, so any token
        // left here besides End is an error.
        if (peek().Kind != TokenKind::End) {
            fail(peek().Position, peek().Kind == TokenKind::Close ? QStringLiteral("')' without '('")
                                                                  : QStringLiteral("AND or OR expected"));
        }
        return root;
    }

private:
    const Token& peek() const { return m_tokens[m_pos]; }
    const Token& take() { return m_tokens[m_pos++]; }

    // A chain of the same joiner becomes one flat node: "a=1 AND b=2 AND c=3" is one And with
    // three children. A lone part is returned as it is, without a wrapper node.
    std::unique_ptr<FilterNode> joined(FilterNode::Kind kind, TokenKind joiner, int depth,
                                       std::unique_ptr<FilterNode> (Parser::*part)(int))
    {
        auto first = (this->*part)(depth);
        if (peek().Kind != joiner) {
            return first;
        }
        auto node = std::make_unique<FilterNode>();
        node->Type = kind;
        node->Children.push_back(std::move(first));
        while (peek().Kind == joiner) {
            take();
            node->Children.push_back((this->*part)(depth));
        }
        return node;
    }

    std::unique_ptr<FilterNode> orExpression(int depth)
    {
        // OR is tried outermost, so AND binds tighter: "a=1 OR b=2 AND c=3" reads as a=1 OR (b=2
        // AND c=3).
        return joined(FilterNode::Kind::Or, TokenKind::Or, depth, &Parser::andExpression);
    }

    std::unique_ptr<FilterNode> andExpression(int depth)
    {
        return joined(FilterNode::Kind::And, TokenKind::And, depth, &Parser::notExpression);
    }

    std::unique_ptr<FilterNode> notExpression(int depth)
    {
        // Depth grows only through NOT and opening parentheses, each adding one; a chain of AND or
        // OR loops instead of recursing and does not count.
        if (depth > kMaxNesting) {
            fail(peek().Position, QStringLiteral("nested too deeply"));
        }
        // NOT takes only the next NOT, parenthesis or comparison: "NOT a=1 AND b=2" is (NOT a=1)
        // AND b=2.
        if (peek().Kind == TokenKind::Not) {
            take();
            auto node = std::make_unique<FilterNode>();
            node->Type = FilterNode::Kind::Not;
            node->Children.push_back(notExpression(depth + 1));
            return node;
        }
        if (peek().Kind == TokenKind::Open) {
            take();
            auto inner = orExpression(depth + 1);
            if (peek().Kind != TokenKind::Close) {
                fail(peek().Position, QStringLiteral("')' expected"));
            }
            take();
            return inner;
        }
        auto node = std::make_unique<FilterNode>();
        node->Left = operand();
        if (peek().Kind != TokenKind::Compare) {
            fail(peek().Position, QStringLiteral("a comparison (=, <>, <, >, <=, >=) expected"));
        }
        node->Op = take().Op;
        node->Right = operand();
        return node;
    }

    Operand operand()
    {
        const Token& token = peek();
        if (token.Kind != TokenKind::Field && token.Kind != TokenKind::String && token.Kind != TokenKind::Number) {
            fail(token.Position, QStringLiteral("a field name, a string or a number expected"));
        }
        take();
        return Operand{token.Kind, token.Text, token.Position};
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
};

// Numeric marks a number literal or a field the lookup reports as numeric; it chooses numeric
// comparison only when both texts parse.
struct Value {
    QByteArray Text;
    bool Numeric = false;
    bool Pattern = false; // a string literal, which may end in the prefix mark
};

Value valueOf(const Operand& operand, const FilterFieldLookup& lookup)
{
    if (operand.Kind == TokenKind::Field) {
        const std::optional<FilterFieldValue> field = lookup(operand.Text);
        return field ? Value{field->Text, field->Numeric, false} : Value{};
    }
    // Only a string literal can be a pattern, so a field value ending in * is compared as plain
    // text.
    return Value{operand.Text, operand.Kind == TokenKind::Number, operand.Kind == TokenKind::String};
}

std::optional<double> asNumber(const QByteArray& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

template <typename T>
bool compare(const T& left, Comparison op, const T& right)
{
    switch (op) {
    case Comparison::Equal: return left == right;
    case Comparison::NotEqual: return left != right;
    case Comparison::Less: return left < right;
    case Comparison::Greater: return left > right;
    case Comparison::LessEqual: return left <= right;
    case Comparison::GreaterEqual: return left >= right;
    }
    return false;
}

bool prefixMatch(const Value& pattern, const Value& other, Comparison op, bool& matched)
{
    // Only a string literal ending in * and compared by = or <> is a prefix; with < or > the * is
    // an ordinary character, and false lets the caller compare normally.
    if (!pattern.Pattern || !pattern.Text.endsWith('*') || (op != Comparison::Equal && op != Comparison::NotEqual)) {
        return false;
    }
    // Example: 'Ap*' matches Apple and Ap but not ap; '*' alone matches every value, and <>
    // inverts the result.
    const bool starts = other.Text.startsWith(QByteArrayView(pattern.Text).chopped(1));
    matched = op == Comparison::Equal ? starts : !starts;
    return true;
}

bool accepts(const FilterNode& node, const FilterFieldLookup& lookup)
{
    switch (node.Type) {
    case FilterNode::Kind::And:
        // AND stops at the first child that fails and OR at the first that passes, so later
        // children are not evaluated.
        for (const auto& child : node.Children) {
            if (!accepts(*child, lookup)) {
                return false;
            }
        }
        return true;
    case FilterNode::Kind::Or:
        for (const auto& child : node.Children) {
            if (accepts(*child, lookup)) {
                return true;
            }
        }
        return false;
    case FilterNode::Kind::Not:
        return !accepts(*node.Children.front(), lookup);
    case FilterNode::Kind::Compare:
        break;
    }
    const Value left = valueOf(node.Left, lookup);
    const Value right = valueOf(node.Right, lookup);
    bool matched = false;
    if (prefixMatch(right, left, node.Op, matched) || prefixMatch(left, right, node.Op, matched)) {
        return matched;
    }
    // Example: a numeric field holding "10" against 9 compares 10 > 9 by value. Against 'abc' the
    // number parse fails and the texts are compared.
    if (left.Numeric || right.Numeric) {
        const std::optional<double> a = asNumber(left.Text);
        const std::optional<double> b = asNumber(right.Text);
        if (a && b) {
            return compare(*a, node.Op, *b);
        }
    }
    return compare(left.Text, node.Op, right.Text);
}

void collectFields(const FilterNode& node, QList<FilterFieldUse>& fields)
{
    // Only comparison sides can be fields. Walking left before right, then the children in order,
    // gives the written order, with duplicates kept.
    for (const Operand* operand : {&node.Left, &node.Right}) {
        if (node.Type == FilterNode::Kind::Compare && operand->Kind == TokenKind::Field) {
            fields.append(FilterFieldUse{operand->Text, operand->Position});
        }
    }
    for (const auto& child : node.Children) {
        collectFields(*child, fields);
    }
}

} // namespace

QString FilterErrorText(qsizetype position, const QString& what)
{
    return QStringLiteral("Filter error at position %1: %2").arg(position).arg(what);
}

std::shared_ptr<const FilterExpression> ParseFilter(QByteArrayView text)
{
    std::vector<Token> tokens = Lexer(text).tokens();
    // A lone End token means the text was empty or blank, which yields null rather than a tree.
    if (tokens.size() == 1) {
        return nullptr;
    }
    auto expression = std::make_shared<FilterExpression>();
    expression->Root = Parser(std::move(tokens)).filter();
    return expression;
}

QList<FilterFieldUse> FilterFields(const FilterExpression& filter)
{
    QList<FilterFieldUse> fields;
    // Root is set in every FilterExpression that ParseFilter returns, so only a non-null result
    // may be passed here and to FilterAccepts.
    collectFields(*filter.Root, fields);
    return fields;
}

bool FilterAccepts(const FilterExpression& filter, const FilterFieldLookup& lookup)
{
    return accepts(*filter.Root, lookup);
}

} // namespace lc
