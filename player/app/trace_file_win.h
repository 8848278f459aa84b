// Installs the trace sink when the TIVOLANE_TRACE environment variable names
// a file: each event line is appended to it, prefixed with the milliseconds
// since tracing started in this process and the process id.
#pragma once

namespace tivolane {

void StartTraceFromEnvironment();

}  // namespace tivolane
