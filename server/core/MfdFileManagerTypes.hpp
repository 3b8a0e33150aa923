#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/JsonMarshal.hpp"

// Where the files of an upload go: the installation's document repository (REPOSITORIO of the
// agent's configuration file) or the folder "tempFiles" of the program's folder.
enum class TSavePathServer { spsRepository, spsTemporary };

// One uploaded file and what became of it.
class TmfdFileManagerData : public IJsonMarshal {
public:
    TJson Marshal() const override;

    std::string FfileName;       // the name under which the file was given
    bool Fstatus = false;        // true unless saving the file failed
    std::string FinternalFile;   // the saved file's full path; the target folder while unsaved
    std::string FstatusMessage;  // why the file was not saved
    std::string Fmd5String;      // MD5 of the saved file, 32 upper-case hexadecimal digits
    // What the answer shows as "internalFile" when set: the file's place inside its base folder
    // (TMFDFile::SaveAs); FinternalFile otherwise.
    std::string FshownFile;
};

using TitemsFile = std::vector<std::unique_ptr<TmfdFileManagerData>>;

// The result of one upload: one item per file, in the order of the request. Written as
// {"status", "filesCount", "filesOK", "items": [...], "boby"}; "boby" is always empty, the
// clients read that member under that name.
class TmfdFileManagerReturn : public IJsonMarshal {
public:
    // Appends AItem (a new empty item when none is given) and returns it; the result owns it.
    TmfdFileManagerData& Add(std::unique_ptr<TmfdFileManagerData> AItem = nullptr);

    TJson Marshal() const override;

    bool Fstatus = false;  // every file of the request was saved (filesOK equals filesCount)
    int FfilesCount = 0;
    int FfilesOK = 0;
    TitemsFile Fitems;
    std::string Fboby;
};
