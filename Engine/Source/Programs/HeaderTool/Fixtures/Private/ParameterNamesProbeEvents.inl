// The body of UParameterNamesProbe's native event.
int32 UParameterNamesProbe::Weigh_Implementation(int32 Function, int32 Parms)
{
	return Function * 10 + Parms;
}
