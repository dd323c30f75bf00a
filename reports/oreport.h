#ifndef REPORTS_OREPORT_H_
#define REPORTS_OREPORT_H_

// Stand-in for the report interface, to be replaced by the report engine:
// it holds only the process-wide summary switch that --Type sets.
class OReport {
 public:
  static bool set_summary_only(bool on) { return summary_only = on; }

  static bool summary_only;
};

#endif  // REPORTS_OREPORT_H_
