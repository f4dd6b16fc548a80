#pragma once
// Random nicknames built from three lists of name parts ("Config/RandomName").
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

class RandomNameData : public Vantrel::Singleton<RandomNameData> {
public:
    // The single instance; the first access reads "Config/RandomName" from the built-in
    // resources. An error of that read reaches this first caller; the parts read before
    // it stay.
    static RandomNameData& Instance();

    // Empty lists, the generator seeded from the local time.
    RandomNameData();

    // Appends the Name1, Name2 and Name3 attributes of every row to the three lists.
    void LoadNames(std::string_view xmlFilePath);

    // One part of each list, joined without separator; an empty list gives an empty part.
    std::string GetRandName();

    std::vector<std::string> randomNameList1;
    std::vector<std::string> randomNameList2;
    std::vector<std::string> randomNameList3;
    std::mt19937 random;

private:
    bool mRead = false;
};
