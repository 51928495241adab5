using UnrealBuildTool;
using System.Collections.Generic;

public class VaroSystemTarget : TargetRules
{
	public VaroSystemTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Game;
		DefaultBuildSettings = BuildSettingsVersion.V2;

		ExtraModuleNames.AddRange(new string[] { "VaroSystem" });
	}
}
