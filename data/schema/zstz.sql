-- Fun material: brain teasers, olympiad questions per grade, knowledge tips.
create table jzw (题目 text not null, 说明 text not null default '');
create table aoshu1 (编号 integer not null, 题目 text not null, 题目用图 blob, 备注 text default '', 说明 text default '', 答案 text not null default '');
create table aoshu2 (编号 integer not null, 题目 text not null, 题目用图 blob, 备注 text default '', 说明 text default '', 答案 text not null default '');
create table aoshu3 (编号 integer not null, 题目 text not null, 题目用图 blob, 备注 text default '', 说明 text default '', 答案 text not null default '');
create table aoshu4 (编号 integer not null, 题目 text not null, 题目用图 blob, 备注 text default '', 说明 text default '', 答案 text not null default '');
create table aoshu5 (编号 integer not null, 题目 text not null, 题目用图 blob, 备注 text default '', 说明 text default '', 答案 text not null default '');
create table aoshu6 (编号 integer not null, 题目 text not null, 题目用图 blob, 备注 text default '', 说明 text default '', 答案 text not null default '');
create table sxmt (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table sxqt (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table swrz (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table shzdsx (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table txtd (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table MathGS (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table awwsm (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
create table sxmj (题目 text not null, 说明 text default '', 所用图形 text default '', 备注 text default '');
