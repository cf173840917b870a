#include "UnitRules.h"

#include <muParser.h>

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <memory>

namespace {

// The compiled current formula. The parser keeps the address of `x`.
struct Rule
{
    QMutex lock; // guards everything below
    QString text;
    double x = 0.0;
    std::unique_ptr<mu::Parser> parser; // null: no usable formula
};

Rule& TheRule()
{
    static Rule* rule = new Rule; // never deleted, like the library it stands for
    return *rule;
}

} // namespace

void UnitRules::setConversation(const QString& text)
{
    Rule& r = TheRule();
    QMutexLocker guard(&r.lock);
    r.text = text;
    r.parser.reset();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("x") || trimmed.contains('='))
        return;
    try {
        auto p = std::make_unique<mu::Parser>();
        p->DefineVar("x", &r.x);
        p->SetExpr(trimmed.toStdString());
        p->Eval(); // parses now, so that a faulty text is found here
        if (p->GetNumResults() == 1)
            r.parser = std::move(p);
    } catch (const mu::Parser::exception_type&) {
    }
}

QString UnitRules::getConversation()
{
    Rule& r = TheRule();
    QMutexLocker guard(&r.lock);
    return r.text;
}

bool UnitRules::convert(double x, double& value)
{
    Rule& r = TheRule();
    QMutexLocker guard(&r.lock);
    value = x;
    if (!r.parser)
        return false;
    try {
        r.x = x;
        const double v = r.parser->Eval();
        if (!std::isfinite(v))
            return false;
        value = v;
        return true;
    } catch (const mu::Parser::exception_type&) {
        return false;
    }
}
