// A built filter graph written down as one line of text, and built again
// from that text in another process: each filter by its class, the file
// loaded into the source, and each connection between two pins with its
// exact media type. Building from the text looks for no filter, so it costs
// a fraction of building from the file, and it makes the very graph the
// player will run. The text holds no tab and no line end.
#pragma once

#include <windows.h>
#include <dshow.h>

#include <string>

namespace tivolane {

// "" when the graph cannot be written down.
std::string DescribeGraph(IFilterGraph* graph);

// Adds the described filters to graph and connects them. false when the
// text is not a graph that can be built here (a filter missing, a
// connection refused, or a text that is not a plan): the graph may then
// hold part of it and is best dropped.
bool BuildGraph(IFilterGraph* graph, const std::string& plan, const std::wstring& file);

}  // namespace tivolane
