#!/usr/bin/env python3
"""Reads a folder of the scorebook as an analyst would, with Python's own csv and json readers
and nothing of the game's code, and checks that its figures agree with one another:

- every innings' bowlers' balls add up to its balls in totals.csv, and the lengths in
  matches.csv, totals.csv and overs.csv are the same (an over begun is a row of overs.csv);
- a quick result names nobody as batting first and has no innings rows;
- each JSON file is Cricsheet data (version 1.1.0) whose deliveries add up to the cards: each
  innings' runs, wickets and balls, each batsman's runs and balls faced, each bowler's balls,
  runs, wickets and maidens, its outcome and target, its elevens and toss;
- deliveries.csv holds one row per ball of the JSON files, the same ball in the same order.

Prints one line per disagreement and ends with 1 when there is any, else prints a summary and
ends with 0."""
import collections
import csv
import json
import os
import sys

problems = []


def problem(text):
    problems.append(text)


def rows(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return []
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def whole(field):
    return int(field) if field != "" else None


def overs_text(balls):
    return str(balls // 6) + ("." + str(balls % 6) if balls % 6 else "")


def check_folder(folder):
    matches = rows(folder, "matches.csv")
    innings_rows = rows(folder, "innings.csv")
    bowling = rows(folder, "bowling.csv")
    totals = rows(folder, "totals.csv")
    overs = rows(folder, "overs.csv")
    deliveries = rows(folder, "deliveries.csv")

    by_innings = collections.defaultdict(list)
    for r in bowling:
        by_innings[(r["match"], r["innings"])].append(r)
    total_of = {(r["match"], r["innings"]): r for r in totals}
    overs_rows = collections.Counter((r["match"], r["innings"]) for r in overs)
    batting = collections.defaultdict(list)
    for r in innings_rows:
        batting[(r["match"], r["innings"])].append(r)
    balls_of_match = collections.defaultdict(list)
    for r in deliveries:
        balls_of_match[r["match"]].append(r)

    json_files = 0
    for m in matches:
        key = m["match"]
        if m["kind"] == "quick":
            if m["batted_first"] != "" or m["wickets_a"] != "" or m["overs_a"] != "":
                problem(f"match {key}: a quick result claims a batting order or an innings")
            if (key, "1") in total_of or (key, "1") in by_innings:
                problem(f"match {key}: a quick result has innings rows")
            if m["result"] == "tie" and m["winner"] != "":
                problem(f"match {key}: a tie with a winner")
            continue
        if m["batted_first"] != m["team_a"]:
            problem(f"match {key}: team_a did not bat first")
        for k, side in (("1", "a"), ("2", "b")):
            t = total_of.get((key, k))
            if t is None:
                problem(f"match {key} innings {k}: no totals row")
                continue
            balls = int(t["balls"])
            if t["overs"] != overs_text(balls):
                problem(f"match {key} innings {k}: overs {t['overs']} for {balls} balls")
            if int(m["balls_" + side]) != balls or m["overs_" + side] != t["overs"]:
                problem(f"match {key} innings {k}: matches.csv and totals.csv give different lengths")
            if int(m["total_" + side]) != int(t["runs"]) or int(m["wickets_" + side]) != int(t["wickets"]):
                problem(f"match {key} innings {k}: matches.csv and totals.csv give different totals")
            bowled = sum(int(b["balls"]) for b in by_innings[(key, k)])
            if bowled != balls:
                problem(f"match {key} innings {k}: the bowlers bowled {bowled} balls of {balls}")
            for b in by_innings[(key, k)]:
                if b["overs"] != overs_text(int(b["balls"])):
                    problem(f"match {key} innings {k}: {b['bowler']} overs {b['overs']} for {b['balls']} balls")
            if overs_rows[(key, k)] != (balls + 5) // 6:
                problem(f"match {key} innings {k}: {overs_rows[(key, k)]} rows of overs.csv for {balls} balls")
            runs = sum(whole(r["runs"]) for r in batting[(key, k)]) + int(t["extras"])
            if runs != int(t["runs"]):
                problem(f"match {key} innings {k}: batsmen and extras make {runs} of {t['runs']}")
        if m["result"] == "tie" and (m["winner"] != "" or m["total_a"] != m["total_b"]):
            problem(f"match {key}: a tie that is not one")
        if m["result"] == "won" and m["margin_unit"] == "runs":
            if m["winner"] != m["team_a"] or int(m["margin"]) != int(m["total_a"]) - int(m["total_b"]):
                problem(f"match {key}: a win by runs that the totals do not give")
        if m["result"] == "won" and m["margin_unit"] == "wickets":
            if m["winner"] != m["team_b"] or int(m["margin"]) != 10 - int(m["wickets_b"]):
                problem(f"match {key}: a win by wickets that the totals do not give")
        if m["kind"] != "ball-by-ball":
            if m["data_file"] != "" or balls_of_match.get(key):
                problem(f"match {key}: balls kept for a match not played ball by ball")
            continue
        if m["data_file"] == "":
            problem(f"match {key}: a match played ball by ball without its data file")
            continue
        json_files += 1
        check_json(folder, m, batting, by_innings, total_of, balls_of_match.get(key, []))
    return len(matches), json_files, len(deliveries)


def check_json(folder, m, batting, bowling, totals, delivery_rows):
    key = m["match"]
    with open(os.path.join(folder, m["data_file"]), encoding="utf-8") as f:
        data = json.load(f)
    meta = data["meta"]
    if meta["data_version"] != "1.1.0" or "created" not in meta or "revision" not in meta:
        problem(f"match {key}: meta is not Cricsheet's 1.1.0")
    info = data["info"]
    for field in ("balls_per_over", "dates", "gender", "match_type", "outcome", "overs", "players", "registry",
                  "team_type", "teams", "venue", "event"):
        if field not in info:
            problem(f"match {key}: info has no {field}")
    if info["teams"] != [m["team_a"], m["team_b"]] or info["venue"] != m["ground"] or info["dates"] != [m["date"]]:
        problem(f"match {key}: info names other teams, ground or date than matches.csv")
    people = info["registry"]["people"]
    for team in info["teams"]:
        eleven = info["players"][team]
        if len(eleven) != 11 or any(name not in people for name in eleven):
            problem(f"match {key}: {team}'s eleven is not eleven registered players")
    if m["toss_winner"] != "" and info.get("toss") != {"winner": m["toss_winner"], "decision": m["toss_choice"]}:
        problem(f"match {key}: the toss differs from matches.csv")
    outcome = info["outcome"]
    if m["result"] == "tie":
        if outcome != {"result": "tie"}:
            problem(f"match {key}: a tie is not one in the JSON")
    elif outcome != {"winner": m["winner"], "by": {m["margin_unit"]: int(m["margin"])}}:
        problem(f"match {key}: the outcome {outcome} differs from matches.csv")

    innings = data["innings"]
    if [i["team"] for i in innings] != [m["team_a"], m["team_b"]]:
        problem(f"match {key}: the innings are not in batting order")
    if "target" in innings[0] or innings[1].get("target") != {"overs": info["overs"], "runs": int(m["total_a"]) + 1}:
        problem(f"match {key}: the target is not the first innings' total and one")
    all_balls = []
    for k, one in enumerate(innings, start=1):
        ks = str(k)
        runs = wickets = balls = 0
        batter_runs = collections.Counter()
        batter_balls = collections.Counter()
        bowler_balls = collections.Counter()
        bowler_runs = collections.Counter()
        bowler_wickets = collections.Counter()
        bowler_maidens = collections.Counter()
        for n, over in enumerate(one["overs"]):
            # A maiden: a whole over of one bowler with no run off the bat (byes keep it).
            if len(over["deliveries"]) == 6 and len({d["bowler"] for d in over["deliveries"]}) == 1 and \
                    sum(d["runs"]["batter"] for d in over["deliveries"]) == 0:
                bowler_maidens[over["deliveries"][0]["bowler"]] += 1
            if over["over"] != n or not 1 <= len(over["deliveries"]) <= 6:
                problem(f"match {key} innings {k}: over {over['over']} out of order or of {len(over['deliveries'])} balls")
            for ball_number, d in enumerate(over["deliveries"], start=1):
                r = d["runs"]
                extras = sum(d.get("extras", {}).values())
                if r["total"] != r["batter"] + r["extras"] or r["extras"] != extras:
                    problem(f"match {key} innings {k}: a ball's runs do not add up")
                runs += r["total"]
                balls += 1
                batter_runs[d["batter"]] += r["batter"]
                batter_balls[d["batter"]] += 1
                bowler_balls[d["bowler"]] += 1
                bowler_runs[d["bowler"]] += r["batter"]
                for w in d.get("wickets", []):
                    wickets += 1
                    if w["kind"] != "run out":
                        bowler_wickets[d["bowler"]] += 1
                all_balls.append((ks, str(over["over"] + 1), str(ball_number), d))
        t = totals[(key, ks)]
        if (runs, wickets, balls) != (int(t["runs"]), int(t["wickets"]), int(t["balls"])):
            problem(f"match {key} innings {k}: the balls give {runs}/{wickets} in {balls} balls, the card "
                    f"{t['runs']}/{t['wickets']} in {t['balls']}")
        for b in batting[(key, ks)]:
            if (batter_runs[b["batsman"]], batter_balls[b["batsman"]]) != (int(b["runs"]), int(b["balls"])):
                problem(f"match {key} innings {k}: {b['batsman']} made {batter_runs[b['batsman']]} off "
                        f"{batter_balls[b['batsman']]} balls by the JSON, {b['runs']} off {b['balls']} by the card")
        card = {b["bowler"]: b for b in bowling[(key, ks)]}
        if set(card) != set(bowler_balls):
            problem(f"match {key} innings {k}: the bowlers of the balls are not the card's")
        for name, b in card.items():
            if (bowler_balls[name], bowler_runs[name], bowler_wickets[name], bowler_maidens[name]) != (
                    int(b["balls"]), int(b["runs"]), int(b["wickets"]), int(b["maidens"])):
                problem(f"match {key} innings {k}: {name}'s figures differ between the balls and the card")

    if len(delivery_rows) != len(all_balls):
        problem(f"match {key}: deliveries.csv has {len(delivery_rows)} rows for {len(all_balls)} balls")
    for row, (k, over, ball, d) in zip(delivery_rows, all_balls):
        wicket = d.get("wickets", [{}])[0]
        fielder = wicket.get("fielders", [{}])[0].get("name", "") if wicket else ""
        same = (row["innings"], row["over"], row["ball"], row["striker"], row["non_striker"], row["bowler"],
                int(row["runs_off_bat"]), int(row["extras"]), row["wicket_kind"], row["player_out"]) == (
                    k, over, ball, d["batter"], d["non_striker"], d["bowler"], d["runs"]["batter"],
                    d["runs"]["extras"], wicket.get("kind", ""), wicket.get("player_out", ""))
        if not same or (wicket.get("kind") == "caught" and row["fielder"] != fielder):
            problem(f"match {key}: deliveries.csv's ball {k} {over}.{ball} is not the JSON's")
            break


def main():
    if len(sys.argv) != 2:
        print("usage: scorebook_audit.py SCOREBOOK-FOLDER", file=sys.stderr)
        return 2
    count, json_files, balls = check_folder(sys.argv[1])
    for text in problems[:50]:
        print(text)
    if problems:
        print(f"{len(problems)} disagreements")
        return 1
    print(f"{count} matches, {json_files} JSON files, {balls} balls agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
