// Headless Chromium for the tests of what varo-editor draws: opening a file, dumping the DOM the
// browser built, taking a screenshot, and reading the screenshot's pixels.
//
// The browser is the one named by the environment variable VARO_CHROMIUM, else `chromium` or
// `chromium-browser` on PATH (scripts/install-deps installs Debian's chromium). Each run gets a
// fresh profile folder and flags that keep it off the network; --no-sandbox only when running as
// root, where Chromium's sandbox cannot start.
#pragma once

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct FBrowserRun
{
	bool bStarted = false;
	bool bTimedOut = false;
	int ExitCode = -1;
	std::string Out;
	std::string Err;

	bool Succeeded() const { return bStarted && !bTimedOut && ExitCode == 0; }
};

class FHeadlessBrowser
{
public:
	// Looks for the browser; IsFound() tells whether it was, GetWhereLooked() where.
	FHeadlessBrowser();

	bool IsFound() const { return !Program.empty(); }
	const std::string& GetProgram() const { return Program; }
	std::string GetWhereLooked() const;

	// What to say when no browser is found: in CI a failure, elsewhere a skip.
	static bool IsContinuousIntegration();

	// The page's DOM after load, scripts run and the layout done (--dump-dom with a virtual time
	// budget, so a page's script that measures the layout has run).
	FBrowserRun DumpDom(const std::filesystem::path& Page, const std::filesystem::path& WorkFolder) const;

	// A PNG of the page in a window of Width x Height pixels, at OutPng.
	FBrowserRun Screenshot(const std::filesystem::path& Page, int Width, int Height, const std::filesystem::path& OutPng,
		const std::filesystem::path& WorkFolder) const;

private:
	FBrowserRun Run(const std::vector<std::string>& Arguments, const std::filesystem::path& WorkFolder) const;

	std::string Program;
};

// "file:///…" for a local file (the path made absolute, bytes outside the unreserved set escaped).
std::string FileUrl(const std::filesystem::path& Path);

// An 8-bit RGB or RGBA image read from a PNG, as RGBA.
struct FRgbaImage
{
	int Width = 0;
	int Height = 0;
	std::vector<uint8_t> Pixels; // Width * Height * 4

	const uint8_t* At(int X, int Y) const { return &Pixels[(size_t(Y) * size_t(Width) + size_t(X)) * 4]; }
};

// False, with OutError, for a file that is not a PNG of 8-bit grey, RGB, grey-alpha or RGBA
// without interlacing (what Chromium writes).
bool ReadPng(const std::filesystem::path& Path, FRgbaImage& OutImage, std::string& OutError);

// How many pixels inside [Left, Right) x [Top, Bottom) are within Tolerance of the colour "#rrggbb"
// in every channel.
int CountPixelsNear(const FRgbaImage& Image, const char* Colour, int Tolerance, int Left, int Top, int Right, int Bottom);

// The measurements a page's script left in the DOM: the value of the word "Name=value" in the
// data-measured attribute, or "(not measured)".
std::string Measured(const std::string& Dom, const std::string& Name);

// Each test of the fixture in a temporary folder with a browser; without one it fails in CI and is
// skipped elsewhere, saying where it looked.
class FInBrowser : public FInTemporaryFolder
{
protected:
	void SetUp() override
	{
		FInTemporaryFolder::SetUp();
		if (!Browser.IsFound())
		{
			if (FHeadlessBrowser::IsContinuousIntegration())
			{
				FAIL() << "the browser tests need headless Chromium: " << Browser.GetWhereLooked();
			}
			GTEST_SKIP() << "no headless Chromium: " << Browser.GetWhereLooked();
		}
	}

	// A screenshot of Page in a window of Width x Height, read back (use with ASSERT_NO_FATAL_FAILURE).
	void TakeScreenshot(const std::string& Page, int Width, int Height, FRgbaImage& OutImage)
	{
		const std::string Png = Page + ".png";
		const FBrowserRun Run = Browser.Screenshot(Page, Width, Height, Png, Folder / "shot");
		ASSERT_TRUE(Run.Succeeded()) << Run.Err;
		std::string Error;
		ASSERT_TRUE(ReadPng(Png, OutImage, Error)) << Error;
		ASSERT_EQ(OutImage.Width, Width);
		ASSERT_EQ(OutImage.Height, Height);
	}

	FHeadlessBrowser Browser;
};
