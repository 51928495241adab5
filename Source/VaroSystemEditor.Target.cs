using UnrealBuildTool;
using System.Collections.Generic;

public class VaroSystemEditorTarget : TargetRules
{
	public VaroSystemEditorTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Editor;
		DefaultBuildSettings = BuildSettingsVersion.V2;

		ExtraModuleNames.AddRange(new string[] { "VaroSystem", "VaroSystemSlate" });
	}
}
