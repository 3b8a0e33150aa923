#pragma once
// The programs and folders of this build that a test program starts or reads. Their values
// come from a small source the build writes for each test program (tests/CMakeLists.txt), so
// no other test source has a folder of the build in its compile line, and a clone of the
// project in another folder reuses the compiler cache's objects of every test source.
namespace test_build {

// The program the test program starts as a server: the server itself, or for the job tests
// their own test server.
const char* Executable();
// The report templates the build copies beside the executable ("Relatorios").
const char* TemplatesFolder();
// The project's source folder.
const char* SourceFolder();
// The stand-in daily-password library the unit tests load.
const char* DailyPasswordLibrary();

}  // namespace test_build
