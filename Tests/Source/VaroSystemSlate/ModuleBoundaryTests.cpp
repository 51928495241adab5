// What crosses the boundaries between the game module, the editor module and the host, read from
// the libraries' dynamic symbol tables. A new dependency across a boundary is then a decision that
// shows up here, not an accident.
#include <elf.h>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	struct FDynamicSymbols
	{
		bool bRead = false;
		std::string Error;
		// Exported: defined, global or weak, default or protected visibility.
		std::set<std::string> Defined;
		// Imported: undefined, global or weak.
		std::set<std::string> Undefined;
	};

	// The dynamic symbol table of a 64-bit little-endian ELF shared library.
	FDynamicSymbols ReadDynamicSymbols(const std::string& Path)
	{
		FDynamicSymbols Result;
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			Result.Error = "cannot open " + Path;
			return Result;
		}
		const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
		Elf64_Ehdr Header;
		if (Bytes.size() < sizeof(Header) || std::memcmp(Bytes.data(), ELFMAG, SELFMAG) != 0
			|| Bytes[EI_CLASS] != ELFCLASS64)
		{
			Result.Error = Path + " is not a 64-bit ELF file";
			return Result;
		}
		std::memcpy(&Header, Bytes.data(), sizeof(Header));
		const auto SectionAt = [&](size_t Index) {
			Elf64_Shdr Section;
			std::memcpy(&Section, Bytes.data() + Header.e_shoff + Index * Header.e_shentsize, sizeof(Section));
			return Section;
		};
		if (Header.e_shoff + size_t(Header.e_shnum) * Header.e_shentsize > Bytes.size())
		{
			Result.Error = Path + ": section headers out of range";
			return Result;
		}
		for (size_t Index = 0; Index < Header.e_shnum; ++Index)
		{
			const Elf64_Shdr Symbols = SectionAt(Index);
			if (Symbols.sh_type != SHT_DYNSYM)
			{
				continue;
			}
			const Elf64_Shdr Strings = SectionAt(Symbols.sh_link);
			if (Symbols.sh_offset + Symbols.sh_size > Bytes.size() || Strings.sh_offset + Strings.sh_size > Bytes.size())
			{
				Result.Error = Path + ": dynamic symbols out of range";
				return Result;
			}
			for (size_t Offset = sizeof(Elf64_Sym); Offset + sizeof(Elf64_Sym) <= Symbols.sh_size; Offset += sizeof(Elf64_Sym))
			{
				Elf64_Sym Symbol;
				std::memcpy(&Symbol, Bytes.data() + Symbols.sh_offset + Offset, sizeof(Symbol));
				const unsigned char Binding = ELF64_ST_BIND(Symbol.st_info);
				if ((Binding != STB_GLOBAL && Binding != STB_WEAK) || Symbol.st_name >= Strings.sh_size)
				{
					continue;
				}
				const std::string Name(Bytes.data() + Strings.sh_offset + Symbol.st_name);
				if (Symbol.st_shndx == SHN_UNDEF)
				{
					Result.Undefined.insert(Name);
				}
				else if (ELF64_ST_VISIBILITY(Symbol.st_other) == STV_DEFAULT
					|| ELF64_ST_VISIBILITY(Symbol.st_other) == STV_PROTECTED)
				{
					Result.Defined.insert(Name);
				}
			}
			Result.bRead = true;
		}
		if (!Result.bRead)
		{
			Result.Error = Path + " has no dynamic symbol table";
		}
		return Result;
	}

	std::string Demangle(const std::string& Name)
	{
		int Status = 0;
		std::unique_ptr<char, void (*)(void*)> Readable(
			abi::__cxa_demangle(Name.c_str(), nullptr, nullptr, &Status), std::free);
		return Status == 0 && Readable ? std::string(Readable.get()) : Name;
	}

	std::set<std::string> Intersection(const std::set<std::string>& A, const std::set<std::string>& B)
	{
		std::set<std::string> Both;
		std::set_intersection(A.begin(), A.end(), B.begin(), B.end(), std::inserter(Both, Both.end()));
		return Both;
	}

	std::string Join(const std::set<std::string>& Names)
	{
		std::ostringstream Text;
		for (const std::string& Name : Names)
		{
			Text << "\n  " << Name;
		}
		return Names.empty() ? std::string(" (none)") : Text.str();
	}

	std::vector<std::string> Split(const std::string& List)
	{
		std::vector<std::string> Items;
		std::istringstream Stream(List);
		for (std::string Item; std::getline(Stream, Item, '|');)
		{
			if (!Item.empty())
			{
				Items.push_back(Item);
			}
		}
		return Items;
	}

	// Every module library defines its own entry point under this one name.
	const std::set<std::string> ModuleEntryPoints = {"InitializeModule"};

	// Type information (typeinfo objects and their names) is emitted by the compiler into every
	// library that needs it, and must stay visible for type identity across libraries; the
	// sanitizers' type checks need more of it. Vtables and functions are what a library must not
	// copy from another.
	bool IsTypeInformation(const std::string& Name)
	{
		return Name.rfind("_ZTI", 0) == 0 || Name.rfind("_ZTS", 0) == 0;
	}

	// Symbols that a library exports and one of the others exports too: what it copied from them.
	std::set<std::string> ReExported(const FDynamicSymbols& Library, const std::vector<std::string>& Others)
	{
		std::set<std::string> Copied;
		for (const std::string& Other : Others)
		{
			const FDynamicSymbols OtherSymbols = ReadDynamicSymbols(Other);
			EXPECT_TRUE(OtherSymbols.bRead) << OtherSymbols.Error;
			for (const std::string& Name : Intersection(Library.Defined, OtherSymbols.Defined))
			{
				if (ModuleEntryPoints.count(Name) == 0 && !IsTypeInformation(Name))
				{
					Copied.insert(Demangle(Name));
				}
			}
		}
		return Copied;
	}
} // namespace

TEST(ModuleBoundaryTest, GameLibraryExportsOnlyItsOwnSymbols)
{
	const FDynamicSymbols Game = ReadDynamicSymbols(VARO_GAME_LIBRARY);
	ASSERT_TRUE(Game.bRead) << Game.Error;
	EXPECT_TRUE(Game.Defined.count("InitializeModule"));
	const std::set<std::string> Copied = ReExported(Game, Split(VARO_GAME_HOST_LIBRARIES));
	EXPECT_TRUE(Copied.empty()) << "libVaroSystem.so exports symbols of the host modules it links:" << Join(Copied);
}

#ifdef VARO_EDITOR_LIBRARY
namespace
{
	std::set<std::string> Demangled(const std::set<std::string>& Names)
	{
		std::set<std::string> Readable;
		for (const std::string& Name : Names)
		{
			Readable.insert(Demangle(Name));
		}
		return Readable;
	}

	struct FEditorForm
	{
		const char* Name;
		const char* Library;
		// What the form takes from the game module: the reflection accessors of the types whose
		// layouts it registers.
		std::set<std::string> GameImports;
	};

	const FEditorForm EditorForms[] = {
		{"Full", VARO_EDITOR_LIBRARY,
			{"ABaseSpawn::GetPrivateStaticClass()", "ASquareSpawn::GetPrivateStaticClass()", "FBuildDataCpp::StaticStruct()",
				"FRoleAnimData::StaticStruct()"}},
#ifdef VARO_REDUCED_EDITOR_LIBRARY
		{"Reduced", VARO_REDUCED_EDITOR_LIBRARY, {"ABaseSpawn::GetPrivateStaticClass()"}},
#endif
	};

	void PrintTo(const FEditorForm& Form, std::ostream* Stream)
	{
		*Stream << Form.Name << " form";
	}

	class EditorLibraryTest : public testing::TestWithParam<FEditorForm>
	{
	};
} // namespace

TEST_P(EditorLibraryTest, ImportsFromTheGameModuleOnlyTheReflectionAccessorsItRegisters)
{
	const FEditorForm& Form = GetParam();
	const FDynamicSymbols Editor = ReadDynamicSymbols(Form.Library);
	const FDynamicSymbols Game = ReadDynamicSymbols(VARO_GAME_LIBRARY);
	ASSERT_TRUE(Editor.bRead) << Editor.Error;
	ASSERT_TRUE(Game.bRead) << Game.Error;
	const std::set<std::string> Imports = Demangled(Intersection(Editor.Undefined, Game.Defined));
	EXPECT_EQ(Imports, Form.GameImports) << "imported from libVaroSystem.so:" << Join(Imports);
}

TEST_P(EditorLibraryTest, ExportsItsTagTableEntryAndNoHostSymbol)
{
	const FEditorForm& Form = GetParam();
	const FDynamicSymbols Editor = ReadDynamicSymbols(Form.Library);
	ASSERT_TRUE(Editor.bRead) << Editor.Error;
	const std::set<std::string> Exports = Demangled(Editor.Defined);
	for (const char* Expected : {"FCacheTagHandle::StaticStruct()", "UScriptStruct* StaticStruct<FCacheTagHandle>()",
			 "Z_Construct_UScriptStruct_FCacheTagHandle()", "InitializeModule"})
	{
		EXPECT_TRUE(Exports.count(Expected)) << Expected << " is not exported; exports:" << Join(Exports);
	}
	std::vector<std::string> Others = Split(VARO_EDITOR_HOST_LIBRARIES);
	Others.push_back(VARO_GAME_LIBRARY);
	const std::set<std::string> Copied = ReExported(Editor, Others);
	EXPECT_TRUE(Copied.empty()) << "the editor module exports symbols of the modules it links:" << Join(Copied);
}

TEST_P(EditorLibraryTest, ReachesThePropertyEditorOnlyThroughItsVirtualInterface)
{
	const FEditorForm& Form = GetParam();
	const FDynamicSymbols Editor = ReadDynamicSymbols(Form.Library);
	ASSERT_TRUE(Editor.bRead) << Editor.Error;
	// The property editor is loaded by name, never linked: no function or data of it, nor of the
	// editor modules its headers bring, is imported (type information aside).
	for (const std::string& Library : Split(VARO_EDITOR_ONLY_LIBRARIES))
	{
		const FDynamicSymbols Other = ReadDynamicSymbols(Library);
		ASSERT_TRUE(Other.bRead) << Other.Error;
		std::set<std::string> Imports;
		for (const std::string& Name : Intersection(Editor.Undefined, Other.Defined))
		{
			if (!IsTypeInformation(Name)) // the sanitizers' checks of casts refer to it
			{
				Imports.insert(Demangle(Name));
			}
		}
		EXPECT_TRUE(Imports.empty()) << "imported from " << Library << ":" << Join(Imports);
	}
}

INSTANTIATE_TEST_SUITE_P(Forms, EditorLibraryTest, testing::ValuesIn(EditorForms),
	[](const testing::TestParamInfo<FEditorForm>& Info) { return std::string(Info.param.Name); });
#endif
