/*
 * Runs a Chromium found on the machine without a window, collects what it printed or drew, and
 * turns that into values a test can compare. The constructor settles the program to start; DumpDom
 * and Screenshot then go through Run, which starts the process, waits for it under a deadline and
 * gathers its output from files in the work folder. Text from DumpDom can be searched with
 * Measured. An image from Screenshot is decoded by ReadPng into four bytes per pixel, which
 * CountPixelsNear then counts by colour.
 */
#include "PlanBrowser.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
	// A browser that hangs is killed after this long; a page of a million glyphs opens in seconds.
	constexpr std::chrono::seconds BrowserDeadline(120);

	// The error_code overload makes a missing or unreadable path answer false instead of throwing.
	bool IsExecutable(const std::filesystem::path& Path)
	{
		std::error_code Status;
		return std::filesystem::is_regular_file(Path, Status) && ::access(Path.c_str(), X_OK) == 0;
	}

	uint32_t ReadBigEndian(const unsigned char* Bytes)
	{
		return (uint32_t(Bytes[0]) << 24) | (uint32_t(Bytes[1]) << 16) | (uint32_t(Bytes[2]) << 8) | uint32_t(Bytes[3]);
	}

	// The PNG predictor: picks the neighbour closest to Left + Up - UpLeft. With Left 10, Up 20,
	// UpLeft 12 the estimate is 18, the distances are 8, 2 and 6, and Up wins. Ties go to Left,
	// then Up; another order would decode different bytes than were encoded.
	int Paeth(int Left, int Up, int UpLeft)
	{
		const int Estimate = Left + Up - UpLeft;
		const int ToLeft = std::abs(Estimate - Left);
		const int ToUp = std::abs(Estimate - Up);
		const int ToUpLeft = std::abs(Estimate - UpLeft);
		if (ToLeft <= ToUp && ToLeft <= ToUpLeft)
		{
			return Left;
		}
		return ToUp <= ToUpLeft ? Up : UpLeft;
	}
} // namespace

FHeadlessBrowser::FHeadlessBrowser()
{
	// A non-empty setting is final: if it names no executable, Program is left as it was and PATH
	// is not searched, so a mistyped setting does not silently run another browser.
	if (const char* Setting = std::getenv("VARO_CHROMIUM"); Setting && *Setting)
	{
		if (IsExecutable(Setting))
		{
			Program = Setting;
		}
		return;
	}
	const char* PathVariable = std::getenv("PATH");
	const std::string Path = PathVariable ? PathVariable : "";
	// The first name is sought in the whole of PATH before the second is tried.
	for (const char* Name : {"chromium", "chromium-browser"})
	{
		size_t Begin = 0;
		while (Begin <= Path.size())
		{
			// The last folder has no ':' after it, so npos is cut to the size. For "/a:/b" the
			// folders end at 2 and 5, then Begin becomes 6 and the loop stops. Empty entries are
			// skipped.
			const size_t End = std::min(Path.find(':', Begin), Path.size());
			const std::string Folder = Path.substr(Begin, End - Begin);
			if (!Folder.empty() && IsExecutable(std::filesystem::path(Folder) / Name))
			{
				Program = (std::filesystem::path(Folder) / Name).string();
				return;
			}
			Begin = End + 1;
		}
	}
}

// Explains a failed search. It reads the environment again, so it fits the constructor's search
// only while the variable is unchanged.
std::string FHeadlessBrowser::GetWhereLooked() const
{
	if (const char* Setting = std::getenv("VARO_CHROMIUM"); Setting && *Setting)
	{
		return std::string("VARO_CHROMIUM names '") + Setting + "', which is not an executable file";
	}
	return "no chromium or chromium-browser on PATH and VARO_CHROMIUM is not set; scripts/install-deps installs "
		   "Debian's chromium";
}

// Unset, empty, "false" and "0" mean no; other values mean yes, and the comparison is
// case-sensitive.
bool FHeadlessBrowser::IsContinuousIntegration()
{
	const char* Setting = std::getenv("CI");
	return Setting && *Setting && std::strcmp(Setting, "false") != 0 && std::strcmp(Setting, "0") != 0;
}

FBrowserRun FHeadlessBrowser::Run(const std::vector<std::string>& Arguments, const std::filesystem::path& WorkFolder) const
{
	FBrowserRun Result;
	std::filesystem::create_directories(WorkFolder);
	const std::filesystem::path Profile = WorkFolder / "browser-profile";
	// A profile left by an earlier run would carry its state into this one.
	std::filesystem::remove_all(Profile);
	const std::filesystem::path OutFile = WorkFolder / "browser-stdout.txt";
	const std::filesystem::path ErrFile = WorkFolder / "browser-stderr.txt";

	std::vector<std::string> Words = {Program, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
		"--disable-background-networking", "--disable-component-update", "--disable-sync", "--hide-scrollbars",
		"--user-data-dir=" + Profile.string()};
	// Chromium refuses to start as root with its sandbox on.
	if (::geteuid() == 0)
	{
		Words.push_back("--no-sandbox");
	}
	Words.insert(Words.end(), Arguments.begin(), Arguments.end());
	// Argv points into the strings of Words, so Words must not change from here until the spawn.
	std::vector<char*> Argv;
	for (std::string& Word : Words)
	{
		Argv.push_back(Word.data());
	}
	Argv.push_back(nullptr);

	posix_spawn_file_actions_t Files;
	posix_spawn_file_actions_init(&Files);
	posix_spawn_file_actions_addopen(&Files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
	// Output goes to files because the loop below only polls: a pipe nobody drains would fill up
	// and block the browser.
	posix_spawn_file_actions_addopen(&Files, STDOUT_FILENO, OutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_addopen(&Files, STDERR_FILENO, ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawnattr_t Attributes;
	posix_spawnattr_init(&Attributes);
	// A group of its own, so a browser that hangs goes with all its helper processes.
	posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETPGROUP);
	// Group 0 means the child's own pid becomes its group id, which is what lets kill(-Child)
	// reach the whole group.
	posix_spawnattr_setpgroup(&Attributes, 0);
	pid_t Child = 0;
	const int SpawnError = posix_spawn(&Child, Program.c_str(), &Files, &Attributes, Argv.data(), environ);
	posix_spawn_file_actions_destroy(&Files);
	posix_spawnattr_destroy(&Attributes);
	// posix_spawn returns its error number, so errno is not consulted.
	if (SpawnError != 0)
	{
		Result.Err = "cannot start " + Program + ": " + std::strerror(SpawnError);
		return Result;
	}
	Result.bStarted = true;

	const auto Deadline = std::chrono::steady_clock::now() + BrowserDeadline;
	int Status = 0;
	for (;;)
	{
		// WNOHANG returns 0 while the child still runs, which leads to the deadline check and a
		// short sleep.
		const pid_t Done = ::waitpid(Child, &Status, WNOHANG);
		if (Done == Child || (Done < 0 && errno != EINTR))
		{
			break;
		}
		if (std::chrono::steady_clock::now() > Deadline)
		{
			Result.bTimedOut = true;
			::kill(-Child, SIGKILL);
			::waitpid(Child, &Status, 0);
			break;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
	// Helpers the browser left behind end with it.
	::kill(-Child, SIGKILL);
	// -1 stands for an end by signal, as after a timeout.
	Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	Result.Out = VaroTest::ReadBytes(OutFile);
	Result.Err = VaroTest::ReadBytes(ErrFile);
	// Failing to delete the profile here does not throw away the result.
	std::error_code Ignored;
	std::filesystem::remove_all(Profile, Ignored);
	return Result;
}

FBrowserRun FHeadlessBrowser::DumpDom(const std::filesystem::path& Page, const std::filesystem::path& WorkFolder) const
{
	// The page's serialized DOM arrives on standard output, thus in Out. The budget is virtual
	// time in milliseconds, given to the page's timers before the dump.
	return Run({"--run-all-compositor-stages-before-draw", "--virtual-time-budget=5000", "--dump-dom", FileUrl(Page)}, WorkFolder);
}

FBrowserRun FHeadlessBrowser::Screenshot(const std::filesystem::path& Page, int Width, int Height,
	const std::filesystem::path& OutPng, const std::filesystem::path& WorkFolder) const
{
	return Run({"--run-all-compositor-stages-before-draw", "--virtual-time-budget=5000",
				   "--window-size=" + std::to_string(Width) + "," + std::to_string(Height),
				   "--screenshot=" + std::filesystem::absolute(OutPng).string(), FileUrl(Page)},
		WorkFolder);
}

// Takes one value from the first data-measured attribute. From " width=120 rows=7", the name rows
// gives "7". The space before a name is required, even for the first entry, so that rows does not
// match inside subrows. Name goes into the pattern unescaped.
std::string Measured(const std::string& Dom, const std::string& Name)
{
	std::smatch Attribute;
	std::smatch Match;
	if (std::regex_search(Dom, Attribute, std::regex("data-measured=\"([^\"]*)\""))
		&& std::regex_search(Attribute[1].first, Attribute[1].second, Match, std::regex(" " + Name + "=([^ ]*)")))
	{
		return Match[1];
	}
	return "(not measured)";
}

std::string FileUrl(const std::filesystem::path& Path)
{
	static const char Hex[] = "0123456789ABCDEF";
	std::string Url = "file://";
	// Bytes are unsigned so that isalnum gets a valid argument and the shift yields an index from
	// 0 to 15. A space (0x20) becomes "%20".
	for (const unsigned char Byte : std::filesystem::absolute(Path).lexically_normal().string())
	{
		if (std::isalnum(Byte) || std::strchr("/-._~", Byte))
		{
			Url += char(Byte);
		}
		else
		{
			Url += '%';
			Url += Hex[Byte >> 4];
			Url += Hex[Byte & 15];
		}
	}
	return Url;
}

// Decodes 8-bit, non-interlaced grey or RGB images, with or without alpha. OutImage is written
// only once decoding has succeeded; on failure OutError says why.
bool ReadPng(const std::filesystem::path& Path, FRgbaImage& OutImage, std::string& OutError)
{
	const std::string File = VaroTest::ReadBytes(Path);
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(File.data());
	if (File.size() < 8 || std::memcmp(Bytes, "\x89PNG\r\n\x1a\n", 8) != 0)
	{
		OutError = Path.string() + " is not a PNG file";
		return false;
	}
	uint32_t Width = 0;
	uint32_t Height = 0;
	int Channels = 0;
	std::string Compressed;
	// A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes besides
	// the data.
	for (size_t At = 8; At + 12 <= File.size();)
	{
		const uint32_t Length = ReadBigEndian(Bytes + At);
		const std::string Type(File, At + 4, 4);
		if (At + 12 + size_t(Length) > File.size())
		{
			OutError = "a chunk runs past the end of " + Path.string();
			return false;
		}
		const unsigned char* Data = Bytes + At + 8;
		if (Type == "IHDR" && Length >= 13)
		{
			Width = ReadBigEndian(Data);
			Height = ReadBigEndian(Data + 4);
			const int BitDepth = Data[8];
			const int ColourType = Data[9];
			const int Interlace = Data[12];
			// Maps the colour type to bytes per pixel; 0 marks types not handled here, such as
			// palettes.
			Channels = ColourType == 0 ? 1 : ColourType == 2 ? 3 : ColourType == 4 ? 2 : ColourType == 6 ? 4 : 0;
			if (BitDepth != 8 || Channels == 0 || Interlace != 0 || Width == 0 || Height == 0 || Width > 20000 || Height > 20000)
			{
				OutError = "unsupported PNG layout in " + Path.string();
				return false;
			}
		}
		else if (Type == "IDAT")
		{
			// The IDAT chunks together form one zlib stream, so they are joined before inflating.
			Compressed.append(reinterpret_cast<const char*>(Data), Length);
		}
		else if (Type == "IEND")
		{
			break;
		}
		At += 12 + size_t(Length);
	}
	if (Channels == 0)
	{
		OutError = "no image header in " + Path.string();
		return false;
	}

	const size_t Stride = size_t(Width) * size_t(Channels);
	// Each row is preceded by its filter byte: 3 RGB pixels take 10 bytes, not 9.
	std::vector<unsigned char> Filtered((Stride + 1) * Height);
	uLongf FilteredSize = uLongf(Filtered.size());
	if (uncompress(Filtered.data(), &FilteredSize, reinterpret_cast<const Bytef*>(Compressed.data()), uLong(Compressed.size())) != Z_OK
		|| FilteredSize != Filtered.size())
	{
		OutError = "cannot inflate the image data of " + Path.string();
		return false;
	}

	std::vector<unsigned char> Raw(Stride * Height);
	for (uint32_t Row = 0; Row < Height; ++Row)
	{
		const unsigned char Filter = Filtered[Row * (Stride + 1)];
		const unsigned char* In = &Filtered[Row * (Stride + 1) + 1];
		unsigned char* Line = &Raw[Row * Stride];
		const unsigned char* Previous = Row > 0 ? &Raw[(Row - 1) * Stride] : nullptr;
		for (size_t Index = 0; Index < Stride; ++Index)
		{
			// Left and Up come from bytes already restored, so rows and bytes must be handled in
			// order. Neighbours outside the image count as 0.
			const int Left = Index >= size_t(Channels) ? Line[Index - Channels] : 0;
			const int Up = Previous ? Previous[Index] : 0;
			const int UpLeft = Previous && Index >= size_t(Channels) ? Previous[Index - Channels] : 0;
			int Predicted = 0;
			switch (Filter)
			{
			case 0: Predicted = 0; break;
			case 1: Predicted = Left; break;
			case 2: Predicted = Up; break;
			case 3: Predicted = (Left + Up) / 2; break;
			case 4: Predicted = Paeth(Left, Up, UpLeft); break;
			default:
				OutError = "unknown row filter in " + Path.string();
				return false;
			}
			// The sum wraps modulo 256, as PNG filters require: 200 + 100 gives 44.
			Line[Index] = static_cast<unsigned char>(In[Index] + Predicted);
		}
	}

	OutImage.Width = int(Width);
	OutImage.Height = int(Height);
	OutImage.Pixels.assign(size_t(Width) * Height * 4, 255);
	for (size_t Pixel = 0; Pixel < size_t(Width) * Height; ++Pixel)
	{
		const unsigned char* In = &Raw[Pixel * size_t(Channels)];
		uint8_t* Out = &OutImage.Pixels[Pixel * 4];
		if (Channels <= 2)
		{
			// Grey is copied to all three colours; a missing alpha becomes 255, opaque.
			Out[0] = Out[1] = Out[2] = In[0];
			Out[3] = Channels == 2 ? In[1] : 255;
		}
		else
		{
			Out[0] = In[0];
			Out[1] = In[1];
			Out[2] = In[2];
			Out[3] = Channels == 4 ? In[3] : 255;
		}
	}
	return true;
}

// Counts pixels whose red, green and blue each differ from Colour by at most Tolerance; alpha is
// ignored. Right and Bottom are exclusive, and the area is clipped to the image, so one wholly
// outside gives 0.
int CountPixelsNear(const FRgbaImage& Image, const char* Colour, int Tolerance, int Left, int Top, int Right, int Bottom)
{
	// Skips the leading '#': "#ff8000" gives 255, 128, 0.
	const unsigned long Value = std::strtoul(Colour + 1, nullptr, 16);
	const int Wanted[3] = {int((Value >> 16) & 255), int((Value >> 8) & 255), int(Value & 255)};
	int Count = 0;
	for (int Y = std::max(Top, 0); Y < std::min(Bottom, Image.Height); ++Y)
	{
		for (int X = std::max(Left, 0); X < std::min(Right, Image.Width); ++X)
		{
			const uint8_t* Pixel = Image.At(X, Y);
			if (std::abs(Pixel[0] - Wanted[0]) <= Tolerance && std::abs(Pixel[1] - Wanted[1]) <= Tolerance
				&& std::abs(Pixel[2] - Wanted[2]) <= Tolerance)
			{
				++Count;
			}
		}
	}
	return Count;
}
