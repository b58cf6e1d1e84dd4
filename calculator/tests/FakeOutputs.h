#pragma once
// Output texts and unit names set by a test, keyed by value field id.

#include <map>
#include <string>

#include "calculator/SweepOutputs.h"

namespace vennic {

class FakeOutputs : public SweepOutputs {
public:
    std::string OutputText(int valueId) const override { return Find(texts, valueId); }
    std::string OutputUnitName(int valueId) const override { return Find(units, valueId); }

    std::map<int, std::string> texts;
    std::map<int, std::string> units;

private:
    static std::string Find(const std::map<int, std::string>& values, int valueId)
    {
        const auto found = values.find(valueId);
        if (found != values.end()) return found->second;
        std::string missing = "?";
        missing += std::to_string(valueId);
        return missing;
    }
};

}  // namespace vennic
