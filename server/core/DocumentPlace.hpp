#pragma once
#include <string>

// The names of the documents in the installation's document repository, "\" as separator (as
// the upload's "internalPath" and the clients write them). RegisterDocument.hpp finds, serves
// and stores them.
namespace TRegisterDocument {

// The folder of an area's documents of a year, "ARQUIVOS\S1\<year>\<area>\".
std::string AreaFolder(int AYear, const std::string& AArea);

// The name "<prefix><year><month in two digits>_<number>.PDF"; the number is padded to five
// digits, never cut.
std::string FileName(const std::string& APrefix, int AYear, int AMonth, int ANumber);

// Where a document of one entity lies. Path, inside the entity's own folder, is where it is
// stored; Legacy is the area folder itself, where documents were stored before they had their
// entity's folder. The area folder is every entity's, so a file there may be another entity's
// document of the same name: it is read only when no other entity's record bears that name.
struct TDocumentPlace {
    std::string Path;
    std::string Legacy;
};

// "ARQUIVOS\S1\<year>\<area>\ENT_<entity>\<file name>", and as Legacy the name in the area
// folder. AFileName may hold "\" (a subfolder below the entity's folder).
TDocumentPlace EntityPlace(int AEntity, int AYear, const std::string& AArea,
                           const std::string& AFileName);

}  // namespace TRegisterDocument
