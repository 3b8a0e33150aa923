#pragma once
#include <functional>
#include <memory>

#include "server/core/MfdFileManagerTypes.hpp"

class THorseRequest;

// Saves the files of a multipart form upload into the document repository or the temporary
// folder, and reports per file what happened. The upload routes call it and then record the
// saved files in their own tables.
//
// Form fields read: "internalPath", a subfolder of the base folder (blanks trimmed, one
// leading "/" removed), and "FileNames", optional names for the files by position (commas and
// blanks separate, double quotes group a name holding blanks).
//
// Nothing from the client may leave the base folder: an "internalPath" that is absolute, names
// a drive, holds a ".." segment or control characters, or leads outside through a symbolic
// link refuses every file; a file name holding a folder separator (also percent-encoded), a
// drive, control characters, "." or "..", or whose target leads outside through a symbolic
// link refuses that file. A file is written beside its target and renamed over it, so a failed
// write leaves the previous file of that name as it was.
class TMFDFile {
public:
    using TSuccessHook = std::function<void(TmfdFileManagerData& AItem)>;
    using TErrorHook = std::function<void(TmfdFileManagerData& AItem, bool& AStop)>;

    // Called after each saved file.
    TMFDFile& callBackSucess(TSuccessHook AHook);
    // Called after each file that was not saved (an empty file included); setting AStop ends
    // the processing of the remaining files.
    TMFDFile& callBackError(TErrorHook AHook);

    // Saves the request's files. A request that is no multipart form gives an empty result
    // (status false, no items). Failures are reported in the items, never raised; an empty file
    // keeps its item's status true but is not counted in filesOK.
    std::unique_ptr<TmfdFileManagerReturn> Save(const THorseRequest& req,
                                                TSavePathServer ASavePathServer) const;

    // Saves the request's one file as ARelativeFile (folders and name, "\" or "/" between
    // them) below the base folder, whatever the form's "internalPath" and "FileNames" and the
    // part's own file name say: the server names the file from its record. A form with more
    // than one file saves none of them. The items show the file by ARelativeFile
    // ("internalFile"), never by its place on the machine, and their messages name no folder of
    // the machine either.
    std::unique_ptr<TmfdFileManagerReturn> SaveAs(const THorseRequest& req,
                                                  TSavePathServer ASavePathServer,
                                                  const std::string& ARelativeFile) const;

private:
    TSuccessHook FcallBackSucess;
    TErrorHook FcallBackError;
};
