/*
 * Cuts source paths and function signatures down to the short names that log prefixes show.
 */
#include "LogLine.h"

#include <cstring>

namespace LogLine {

const char* SourceName(const char* path)
{
    if (!path)
        return "";
    if (const char* back = std::strrchr(path, '\\'))
        return back + 1;
    if (const char* slash = std::strrchr(path, '/'))
        return slash + 1;
    return path;
}

QByteArray FunctionName(const char* signature)
{
    QByteArray name(signature ? signature : "");
    const int parenthesis = name.indexOf('(');
    if (parenthesis >= 0)
        name.truncate(parenthesis);
    // The last blank ends the return type: "void A::B(int)" leaves "A::B".
    const int space = name.lastIndexOf(' ');
    return space >= 0 ? name.mid(space + 1) : name;
}

} // namespace LogLine
