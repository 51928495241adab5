// A plain description of the reflected types of one package, read from the object system and
// rendered as text for designers or as JSON for scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FCatalogEnumerator
{
	int64_t Value = 0;
	std::string Name;     // short name, "E_Preview_StaticMesh"
	std::string FullName; // "EPreviewType::E_Preview_StaticMesh"
	std::string DisplayName;
	std::string ToolTip;
};

struct FCatalogProperty
{
	std::string Name;
	std::string Type; // C++ type, "TArray<AActor*>"
	std::string Category;
	std::string DisplayName;
	std::string ToolTip;
	uint64_t Flags = 0;
	bool bHasDefault = false;
	std::string Default; // the default in the text import/export syntax
};

struct FCatalogFunction
{
	std::string Name;
	std::string Category;
	std::string DisplayName;
	std::string ToolTip;
	uint32_t Flags = 0;
	bool bIsCallInEditor = false;
	std::vector<FCatalogProperty> Parameters; // ReturnValue last
};

enum class ECatalogKind
{
	Enum,
	Struct,
	Class,
};

struct FCatalogType
{
	ECatalogKind Kind = ECatalogKind::Struct;
	std::string Name;    // registered name, "RoleAnimData"
	std::string CppName; // "FRoleAnimData"
	std::string Super;   // registered path of the parent type, empty for none
	std::string DisplayName;
	std::string ToolTip;
	std::string ConfigName; // classes only
	uint32_t Flags = 0;     // class or struct flags
	std::vector<FCatalogEnumerator> Enumerators;
	std::vector<FCatalogProperty> Properties;
	std::vector<FCatalogFunction> Functions;
};

// Every enum, struct and class of the package, in that order, each group by name.
std::vector<FCatalogType> BuildTypeCatalog(const char* PackageName);

// Keeps the types whose registered or C++ name equals Name (case-insensitively).
std::vector<FCatalogType> FilterCatalog(const std::vector<FCatalogType>& Types, const std::string& Name);

std::string RenderCatalogText(const char* PackageName, const std::vector<FCatalogType>& Types);
std::string RenderCatalogJson(const char* PackageName, const std::vector<FCatalogType>& Types);
