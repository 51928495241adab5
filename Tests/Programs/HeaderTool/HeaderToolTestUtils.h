// Helpers shared by the header tool's tests: run the stages on text in memory.
#pragma once

#include "HeaderTool.h"
#include "Model.h"

#include <gtest/gtest.h>

#include <string>

namespace HeaderToolTests
{
	// Runs the stages on Text as if it were Public/<BaseName>.h of module "TestModule"; messages
	// name the file "<BaseName>.h". Returns the diagnostics text (empty on success).
	inline std::string Process(const std::string& Text, HeaderTool::FHeaderModel& OutModel, const std::string& BaseName = "Test")
	{
		HeaderTool::FHeaderLocation Location;
		Location.ModuleName = "TestModule";
		Location.ModuleRelativePath = "Public/" + BaseName + ".h";
		Location.DiagnosticPath = BaseName + ".h";
		HeaderTool::FDiagnostics Diagnostics;
		HeaderTool::ProcessHeaderText(Text, Location, OutModel, Diagnostics);
		return Diagnostics.FormatAll();
	}

	// A header that includes its generated file, followed by Body.
	inline std::string WithPrologue(const std::string& Body, const std::string& BaseName = "Test")
	{
		return "#pragma once\n#include \"CoreMinimal.h\"\n#include \"" + BaseName + ".generated.h\"\n" + Body;
	}

	// Value of a metadata key, or "<none>".
	inline std::string Meta(const HeaderTool::FMetaData& MetaData, const std::string& Key)
	{
		const std::string* Value = MetaData.Find(Key);
		return Value != nullptr ? *Value : std::string("<none>");
	}

	inline const HeaderTool::FPropertyModel* FindProperty(const std::vector<HeaderTool::FPropertyModel>& Properties,
		const std::string& Name)
	{
		for (const HeaderTool::FPropertyModel& Property : Properties)
		{
			if (Property.Name == Name)
			{
				return &Property;
			}
		}
		return nullptr;
	}

	inline const HeaderTool::FFunctionModel* FindFunction(const HeaderTool::FClassModel& Class, const std::string& Name)
	{
		for (const HeaderTool::FFunctionModel& Function : Class.Functions)
		{
			if (Function.Name == Name)
			{
				return &Function;
			}
		}
		return nullptr;
	}
} // namespace HeaderToolTests
