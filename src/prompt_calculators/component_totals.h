#pragma once
// The totals of like components in series or in parallel: resistors, capacitors and inductors.
// All six commands are one routine over one table; they differ only in texts and in whether the
// total is the plain sum of the values or the reciprocal of the sum of their reciprocals.

#include "forms/form.h"

#include <QString>

#include <vector>

namespace zoq {

inline constexpr int MaxComponents = 100;

// The values of one command run, at positions 1 to MaxComponents: each entry as its dialog
// returned it, untrimmed, converted only where the total uses it; in a reciprocal sum also the
// reciprocal of each entry.
class ComponentList {
public:
    explicit ComponentList(bool withReciprocals);

    QString& entry(int position) { return m_entries.at(std::size_t(position - 1)); }
    double& reciprocal(int position) { return m_reciprocals.at(std::size_t(position - 1)); }

private:
    std::vector<QString> m_entries;
    std::vector<double> m_reciprocals;
};

class resist : public forms::Form {
    Q_OBJECT
public:
    resist();
    static const forms::WindowLayout& layout();
};

class CAP : public forms::Form {
    Q_OBJECT
public:
    CAP();
    static const forms::WindowLayout& layout();
};

class IND : public forms::Form {
    Q_OBJECT
public:
    IND();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
